// The products in flight, written into InGameData when the game loses focus or quits, so that a closed game reopens
// with the same crates in the stores. Each object reads its own part back when the next map starts.
#include "engine/base/Time.h"
#include "game/model/UserData.h"
#include "game/services/offers/DoubleSpeedController.h"
#include "game/world/MainGameDefine.h"
#include "game/world/machines/MachineInProductionChain.h"
#include "game/world/map/Map.h"
#include "game/world/stores/StoreBase.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"
#include "game/world/vineyard/Vineyard.h"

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
    for (const Ref<StoreBase>& store : _vineyards)
        if (auto* vineyard = dynamic_cast<Vineyard*>(store.Get()))
            snapshot.Vineyards.insert_or_assign(vineyard->ID(), vineyard->GetOriginalDataToSave());

    for (const Entry& vehicle : _vehicles) {
        auto* carrier = dynamic_cast<VehicleInProductionChain*>(vehicle.object.Get());
        if (!carrier) continue;
        const std::string key = SaveKey(vehicle.id, vehicle.copyIndex);
        auto products = carrier->GetDataToSave();
        if (!products.empty()) snapshot.Vehicles.insert_or_assign(key, std::move(products));
        // Only the raw-grape wagons keep their drivers' working time.
        auto* sleeper = dynamic_cast<SleepVehicleInProductionChain*>(carrier);
        if (sleeper && vehicle.id == MainGameDefine::RAW_GRAPE_WAPON)
            snapshot.RawGrapeWapons.insert_or_assign(key, sleeper->RemainTimeToSleep());
    }

    for (const Entry& machine : _machines) {
        auto* working = dynamic_cast<MachineInProductionChain*>(machine.object.Get());
        if (!working) continue;
        if (auto work = working->GetDataToSave()) snapshot.Machines.insert_or_assign(machine.id, std::move(*work));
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
    if (!focused) {
        SaveData(false);
        return;
    }
    DoubleSpeedController::Instance().CheckStart();
}
