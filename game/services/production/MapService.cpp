/*
 * Finds the player's place in the map table from the current map id and moves it on by one.
 * Neighbours are found by the Index column, so the next map is the row whose Index is one higher,
 * wherever it stands in the table. CanUnlockNextMap gives both the verdict and the price, and
 * UnlockNextMap acts on that one answer before handing the change of map to MapManager.
 */
#include "game/services/production/MapService.h"

#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/MapManager.h"

#include <algorithm>

using namespace Quillon;

namespace {
const ConfigMapData* RowWithIndex(int index) {
    const auto& rows = ConfigMap::Instance().dataArray();
    auto row = std::find_if(rows.begin(), rows.end(), [index](const ConfigMapData& r) { return r.Index == index; });
    return row == rows.end() ? nullptr : &*row;
}
} // namespace

int MapService::CurMapIndex() const {
    const auto& maps = ConfigMap::Instance().Index();
    auto row = maps.find(UserData::MapId.Value().value_or(""));
    return row == maps.end() ? 0 : row->second.Index;
}

// With indexes 1 to 3 and the player on 3, no row has index 4, so this is true. A map id without a
// row counts as 0, which makes index 1 the next map.
bool MapService::AtMaxMap() const { return RowWithIndex(CurMapIndex() + 1) == nullptr; }

ConfigMapData MapService::GetCurmapConfig() const {
    const ConfigMapData* row = RowWithIndex(CurMapIndex());
    return row ? *row : ConfigMapData{};
}

NextMapNeed MapService::CanUnlockNextMap() const {
    const ConfigMapData* next = RowWithIndex(CurMapIndex() + 1);
    if (!next) return {};
    const bool can = next->CoinNeed <= CoinManager::Instance().TotalCoin() && UserData::Gold.Value() >= next->GoldNeed;
    return {can, next->CoinNeed, next->GoldNeed};
}

void MapService::UnlockNextMap(bool doLoadNextMap, const std::function<void()>& onSuccess) {
    // Taken before SetNextMap moves the player on, since the need is worked out from the current
    // map.
    const NextMapNeed need = CanUnlockNextMap();
    if (!need.Can) return;
    UserData::Gold.Set(UserData::Gold.Value() - need.GoldNeed);
    UserData::Gold.Raise();
    const ConfigMapData row = MapManager::Instance().SetNextMap();
    if (doLoadNextMap) MapManager::Instance().LoadNextMap(row);
    if (onSuccess) onSuccess();
}

void MapService::DoLoadMap() {
    const auto& maps = ConfigMap::Instance().Index();
    auto row = maps.find(UserData::MapId.Value().value_or(""));
    if (row == maps.end()) return;
    const ConfigMapData current = row->second;
    MapManager::Instance().LoadNextMap(current);
}
