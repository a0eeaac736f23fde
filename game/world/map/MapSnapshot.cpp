// The products in flight, written into InGameData when the game loses focus or quits, so that a closed game reopens
// with the same crates in the stores. Each object reads its own part back when the next map starts.
#include "engine/base/Time.h"
#include "game/model/UserData.h"
#include "game/world/map/Map.h"
#include "game/world/stores/StoreBase.h"

using namespace Quillon;

// Filled in full before the saved record is touched, and raised once.
void Map::SaveData(bool isQuit) {
    if (!_started) return;
    InGameData snapshot;
    for (const Ref<StoreBase>& store : _stores) {
        if (!store) continue;
        auto products = store->GetDataToSave();
        if (!products.empty()) snapshot.Storages.insert_or_assign(store->ID(), std::move(products));
    }

    if (auto saved = UserData::InGameData.Value()) {
        saved->Storages = std::move(snapshot.Storages);
        saved->Vineyards = std::move(snapshot.Vineyards);
        saved->Vehicles = std::move(snapshot.Vehicles);
        saved->Machines = std::move(snapshot.Machines);
        saved->RawGrapeWapons = std::move(snapshot.RawGrapeWapons);
        UserData::InGameData.Raise();
    }
    UserData::DoubleSpeedData.Raise();
    CheckTimeOffline(isQuit);
}

// While the last absence is still being paid, its leaving time must stay.
void Map::CheckTimeOffline(bool force) {
    if (!force && IsOfflineIncomePending && IsOfflineIncomePending()) return;
    UserData::LastOnlineTime.SetAndRaise(Time::NowLocalTicks());
}

void Map::OnFocusChanged(bool focused) {
    if (!focused) SaveData(false);
}
