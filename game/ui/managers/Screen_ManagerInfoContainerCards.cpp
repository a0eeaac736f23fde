/*
 * Fills a card area by cloning one template under the item container and keeping every clone in a
 * list. The plain container binds each clone to a manager row by ID, while the tree version only
 * counts its clones and sizes the parent from that count. Init appends without clearing, so it is
 * meant to run once per container.
 */
#include "game/ui/managers/Screen_ManagerInfoContainerCards.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigVineyard.h"

#include <algorithm>

REGISTER_COMPONENT(Screen_ManagerInfoContainerCards)
REGISTER_COMPONENT(Screen_ManagerInfoContainerTreeCards)

Ref<Node> Screen_ManagerInfoContainerCards::AddCard() {
    if (!_cardTemplate || !_itemContainer) return {};
    Ref<Node> copy = Clone(*_cardTemplate, _itemContainer.Get());
    if (!copy) return {};
    // Switched on here so that a template kept inactive still gives a visible card.
    copy->SetActive(true);
    _cards.push_back(copy);
    return copy;
}

void Screen_ManagerInfoContainerCards::Init() {
    // The workshop's managers are not listed.
    if (container_AreaInCharge == AreaInCharge::Workshop) return;
    for (const Quillon::ConfigNPCManagerData& row : Quillon::ConfigNPCManager::Instance().dataArray()) {
        if (row.AreaInCharge != container_AreaInCharge) continue;
        Ref<Node> copy = AddCard();
        // An empty result means the template, container or clone is lacking, so the remaining rows
        // are not tried.
        if (!copy) return;
        if (auto* card = copy->GetComponent<NpcManagerCardItem>()) card->Init(row.ID);
    }
}

float Screen_ManagerInfoContainerTreeCards::AreaHeight(const GridLayoutGroup& grid, int rows) {
    // At least one column, which keeps the division below from dividing by zero.
    const int columns = std::max(grid.ConstraintCount, 1);
    const float cell = grid.CellSize.y;
    // Six cards in 3 columns with cell height 100, spacing 10 and margins of 5 give 10 + 100 * (6
    // / 3 - 1) + 5 + 5 + 45 = 165.
    return grid.Spacing.y + cell * static_cast<float>(rows / columns - 1) + grid.Padding.z + grid.Padding.w + 20 + 25;
}

void Screen_ManagerInfoContainerTreeCards::Init() {
    int rows = 0;
    for (const Quillon::ConfigTreeUpgradeData& row : Quillon::ConfigTreeUpgrade::Instance().dataArray()) {
        if (row.Rarity != treeRarity) continue;
        if (!AddCard()) break;
        ++rows;
    }
    if (gridLayout && rectTransform_Parent)
        rectTransform_Parent->SetSizeWithCurrentAnchors(1, AreaHeight(*gridLayout, rows));
}
