/*
 * Opens the saved map at start-up and carries the player from one map to the next. A move has two
 * halves: SetNextMap stores the new map id, and DoLoadNextMap empties the per-map records, builds
 * the world, grants the start possessions and finally writes the map's entry in MapData. An id
 * without such an entry therefore marks an unfinished move, which Init completes. The class itself
 * keeps just the timer of the loading screen; the rest lives in UserData and in the services it
 * calls.
 */
#include "game/services/progression/MapManager.h"

#include "engine/scene/Scene.h"
#include "game/common/DebugLog.h"
#include "game/model/UserData.h"
#include "game/services/PlatformPort.h"
#include "game/services/ScreenPort.h"
#include "game/services/WorldPort.h"
#include "game/services/offers/DoubleMoneyController.h"
#include "game/services/offers/DoubleSpeedController.h"
#include "game/services/offers/ExtraLogManager.h"
#include "game/services/offers/FlashSaleManager.h"
#include "game/services/offers/VipInvestorController.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"
#include "game/services/production/VineyardService.h"
#include "game/services/progression/TrackingManager.h"

#include <algorithm>

using namespace Quillon;

namespace {
// The seconds the map-loading screen stays up after a move.
constexpr float LoadingScreenSeconds = 1.0f;

const ConfigMapData* RowWithId(const std::string& id) {
    const auto& maps = ConfigMap::Instance().Index();
    auto row = maps.find(id);
    return row == maps.end() ? nullptr : &row->second;
}
} // namespace

void MapManager::Init() {
    UserData::MachineData.Value()->Init();
    UserData::VehicleData.Value()->Init();
    UserData::NPCOfVineyardData.Value()->Init();
    // The trees' buffs on machines are handed out below, from the vineyards' wrappers.
    UserData::VineyardData.Value()->Init();
    UserData::NPCManagerData.Value()->Init();
    UserData::PortOrderData.Value()->Init();

    // An id that was never set and an empty one both mean a new player.
    const std::string mapId = UserData::MapId.Value().value_or("");
    if (mapId.empty()) {
        StartFirstMap();
    } else if (UserData::MapData.Value()->Owner.contains(mapId)) {
        CoinManager::Instance().Init();
        if (const ConfigMapData* row = RowWithId(mapId)) WorldPort::Get().CreateMap(*row);
    } else if (const ConfigMapData* row = RowWithId(mapId)) {
        // The last run ended between choosing the next map and building it.
        const ConfigMapData next = *row;
        // DoLoadNextMap starts by clearing the per-map records, so it can be repeated whatever the
        // last run had already done. LoadNextMap is not used, because no world has been built yet
        // that would need destroying.
        DoLoadNextMap(next);
        TrackingManager::Instance().Track_WorldPrestige(TrackingPlacement::Main, next.Index);
    } else {
        DebugLog::LogError("The saved map has no row: " + mapId);
    }
    BuffManager::Instance().Init();
    DoubleMoneyController::Instance().Init();
}

// Gives the new player gold and the first row of the table, whatever its index. The map opens with
// 0 coins, while a map reached by moving opens with BEGIN_MAP_COIN. The MapData entry is written
// before the id, so the id is not stored without its entry.
void MapManager::StartFirstMap() {
    const auto& rows = ConfigMap::Instance().dataArray();
    if (rows.empty()) {
        DebugLog::LogError("There is no map to start on");
        return;
    }
    const ConfigMapData first = rows.front();
    UserData::Gold.Set(BEGIN_MAP_GOLD);
    UserData::Gold.Raise();
    UserData::MapData.Value()->Owner.insert_or_assign(first.ID, UserMapData{.MapId = first.Index, .TotalCoin = 0});
    UserData::MapData.Raise();
    UserData::MapId.Set(first.ID);
    UserData::MapId.Raise();
    CoinManager::Instance().Init();
    // Unsaved: the first order countdown starts from nothing.
    UserData::OrderData.Value()->CooldownTime = 0;
    InitOriginPossessionObject(first.ID);
    PlatformPort::Get().LogMapFunnel(first.ID, "start");
    WorldPort::Get().CreateMap(first);
}

void MapManager::InitOriginPossessionObject(const std::string& mapId) {
    const ConfigMapData* map = RowWithId(mapId);
    if (!map) return;
    const int index = map->Index;
    const std::vector<ConfigOriginalPossessionData> rows = ConfigOriginalPossession::Instance().dataArray();
    for (const auto& row : rows) {
        // Rows accumulate from map to map: on the map with index 3, rows from 1, 2 and 3 are
        // granted and one from 4 is skipped.
        if (row.FromMapIndex > index) continue;
        switch (row.ObjectInProductionType) {
        case ObjectInProductionType::Vineyard:
            VineyardService::Instance().Collect(row.ObjectID);
            break;
        case ObjectInProductionType::NPC:
            NPCOfVineyardService::Instance().Collect(row.ObjectID);
            break;
        case ObjectInProductionType::Vehicle:
            // Collecting a vineyard that is already owned does nothing, but for vehicles ownership
            // is tested here, so running the grants again does not collect one twice.
            if (!UserData::VehicleData.Value()->Owner.contains(row.ObjectID))
                VehicleService::Instance().Collect(row.ObjectID);
            break;
        case ObjectInProductionType::Machine:
            MachineService::Instance().Collect(row.ObjectID);
            break;
        // Storage rows are accepted but grant nothing.
        case ObjectInProductionType::Storage:
            break;
        }
    }
}

// The completion is logged while the old id is still current. From this method's change of id
// until DoLoadNextMap writes the MapData entry, the saved state reads as a move under way.
ConfigMapData MapManager::SetNextMap() {
    const std::string current = UserData::MapId.Value().value_or("");
    PlatformPort::Get().LogMapFunnel(current, "complete");
    const ConfigMapData* row = RowWithId(current);
    // A current id without a row counts as index 0, so the search is then for index 1.
    const int nextIndex = (row ? row->Index : 0) + 1;
    const auto& rows = ConfigMap::Instance().dataArray();
    auto next = std::find_if(rows.begin(), rows.end(), [&](const ConfigMapData& r) { return r.Index == nextIndex; });
    // After the last map a default row is returned and the current id stays as it was; the caller
    // has to recognise that row before loading it.
    if (next == rows.end()) return {};
    ConfigMapData chosen = *next;
    UserData::MapId.Set(chosen.ID);
    UserData::MapId.Raise();
    return chosen;
}

void MapManager::LoadNextMap(const ConfigMapData& dat) {
    // The row is copied before the old world is destroyed, so the caller may pass a reference that
    // does not outlive it.
    const ConfigMapData map = dat;
    WorldPort::Get().DestroyMap();
    DoLoadNextMap(map);
    PlatformPort::Get().ClearAndCacheLogInfos();
    PlatformPort::Get().LogMapFunnel(map.ID, "start");
    TrackingManager::Instance().Track_WorldPrestige(TrackingPlacement::Main, map.Index);
}

void MapManager::DoLoadNextMap(const ConfigMapData& dat) {
    const ConfigMapData map = dat;
    ScreenPort::Get().ShowLoadMap();
    // The records must be emptied before InitOriginPossessionObject runs, or the possessions just
    // granted would be wiped with the old ones.
    ClearMapRecords();
    WorldPort::Get().CreateMap(map);
    InitOriginPossessionObject(map.ID);
    WorldPort::Get().BackCameraToInitPoint();
    CloseLoadingAfter(LoadingScreenSeconds);
    // Written after the world and its possessions exist, because this entry is what tells Init
    // that the move is complete. It replaces an older entry for the same map, balance included,
    // and is in place before CoinManager changes maps.
    UserData::MapData.Value()->Owner.insert_or_assign(map.ID,
                                                      UserMapData{.MapId = map.Index, .TotalCoin = BEGIN_MAP_COIN});
    UserData::MapData.Raise();
    CoinManager::Instance().ChangeMap();
    ResetOffers();
}

// The timed offers start afresh on the new map.
void MapManager::ResetOffers() {
    FlashSaleManager::Instance().Reset();
    DoubleMoneyController::Instance().Reset();
    DoubleSpeedController::Instance().Reset(true);
    ExtraLogManager::Instance().Reset();
    VipInvestorController::Instance().Reset();
}

// Each record is raised after it is emptied, so the change is published and not just made in
// memory. NPCManagerData and PortOrderData, which Init also prepares, are not touched and carry
// over to the next map.
void MapManager::ClearMapRecords() {
    UserData::MachineData.Value()->Clear();
    UserData::MachineData.Raise();
    UserData::VehicleData.Value()->Clear();
    UserData::VehicleData.Raise();
    UserData::VineyardData.Value()->Clear();
    UserData::VineyardData.Raise();
    UserData::NPCOfVineyardData.Value()->Clear();
    UserData::NPCOfVineyardData.Raise();
    // Raises its key itself.
    UserData::InGameData.Value()->Clear();
    UserData::OrderData.Value()->Clear();
    UserData::OrderData.Raise();
}

void MapManager::CloseLoadingAfter(float seconds) {
    // The closure captures nothing, so it can run long after this method has returned.
    auto close = [] {
        ScreenPort::Get().CloseLoadMap();
        ScreenPort::Get().ShowMainGame();
    };
    // Without a running scene there is nothing to wait for.
    if (!Scene::HasCurrent()) {
        _loadingTimer.Release();
        close();
        return;
    }
    // The subscription is kept in the member, since a local one would end with this method, before
    // the delay is over.
    _loadingTimer = Scene::Current().Timers().After(seconds, close);
}
