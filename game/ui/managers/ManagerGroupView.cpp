/*
 * Clones the card template into the holder for each id and keeps the resulting cards in order; a
 * repeated id gets a second card.
 */
#include "game/ui/managers/ManagerGroupView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"

#include <glm/glm.hpp>

REGISTER_COMPONENT(ManagerGroupView)

void ManagerGroupView::Init(const std::vector<std::string>& ids) {
    if (!_baseItem || !_cardHolder) return;
    for (const std::string& id : ids) {
        Ref<Node> copy = Clone(*_baseItem, _cardHolder.Get());
        if (!copy) continue;
        // The copy is switched on explicitly, so the template itself may be kept inactive.
        copy->SetActive(true);
        copy->SetLocalScale(glm::vec3(1));
        auto* card = copy->GetComponent<NpcManagerCardItem>();
        if (!card) continue;
        card->Init(id);
        _items.emplace_back(card);
    }
}
