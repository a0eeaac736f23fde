/*
 * Builds the strip by cloning the row template once per mission id, then setting the row up and
 * hooking its claim callback back to InitItems. A claim therefore runs the whole rebuild again,
 * with the claiming row among those destroyed.
 */
#include "game/ui/main/MainUIMissionContainer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/model/UserData.h"
#include "game/ui/main/MainUIMissionItem.h"

REGISTER_COMPONENT(MainUIMissionContainer)

void MainUIMissionContainer::InitItems() {
    // The member list is emptied before the first row is destroyed, so code reached during the
    // destruction finds no dying rows in it.
    for (const Ref<MainUIMissionItem>& item : std::exchange(_items, {}))
        if (item) GetScene().DestroyImmediate(&item->GetNode());
    const auto missions = Quillon::UserData::MissionData.Value();
    if (!missions || !_itemPrefab || !_itemContainer) return;
    // Ids only: a row's set-up may raise the record and the map may change under us.
    std::vector<int> ids;
    for (const auto& [id, progress] : missions->CurrentMissions) {
        // Tested before the push: with a size of 3 and five missions the first three ids are
        // taken, and a size of zero or less gives no rows.
        if (static_cast<int>(ids.size()) >= _containerSize) break;
        ids.push_back(id);
    }
    const Ref<MainUIMissionContainer> self(this);
    for (int id : ids) {
        Ref<Node> copy = Clone(*_itemPrefab, _itemContainer.Get());
        if (!copy) continue;
        copy->SetActive(true);
        auto* item = copy->GetComponent<MainUIMissionItem>();
        if (!item) continue;
        item->Init(id);
        item->OnClaimReward = [self](MainUIMissionItem&) {
            if (self) self->InitItems();
        };
        _items.emplace_back(item);
    }
}
