/*
 * Keeps the mark in step with what the player can afford: a change of the gold or of the map
 * record runs Refresh, which reads the current map, the gold and the coins afresh through
 * CanBuyNextMap.
 */
#include "game/ui/economy/FactoryInfoButton.h"

#include "engine/scene/Node.h"
#include "game/data/ConfigMap.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MapService.h"

#include <algorithm>

REGISTER_COMPONENT(FactoryInfoButton)

using Quillon::ConfigMap;
using Quillon::ConfigMapData;
using Quillon::UserData;

void FactoryInfoButton::OnStart() {
    UserData::Gold.Subscribe(*this, [this](const auto&) { Refresh(); });
    UserData::MapData.Subscribe(*this, [this](const auto&) { Refresh(); });
}

void FactoryInfoButton::Refresh() {
    if (go_Notify) go_Notify->SetActive(CanBuyNextMap());
}

bool FactoryInfoButton::CanBuyNextMap() const {
    const auto& rows = ConfigMap::Instance().dataArray();
    int largest = 0;
    for (const ConfigMapData& row : rows)
        largest = std::max(largest, row.Index);
    // Capped so that the last map is compared with its own row: on map 5 of 5, min(6, 5) gives 5.
    // An empty table leaves largest at 0.
    const int next = std::min(MapService::Instance().CurMapIndex() + 1, largest);
    const auto row = std::find_if(rows.begin(), rows.end(), [next](const ConfigMapData& r) { return r.Index == next; });
    if (row == rows.end()) return false;
    return UserData::Gold.Value() >= row->GoldNeed && row->CoinNeed <= CoinManager::Instance().TotalCoin();
}
