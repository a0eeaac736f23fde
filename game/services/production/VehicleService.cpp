/*
 * Grants, buys and upgrades vehicles by writing the number owned and the level into the record
 * behind UserData::VehicleData. Buy and Upgrade take the coins first and write only once the
 * payment has succeeded. After the writes the record is raised, then the caller's callback runs,
 * and the map event is posted last.
 */
#include "game/services/production/VehicleService.h"

#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/model/UserData.h"
#include "game/model/UserVehicle.h"
#include "game/services/WorldPort.h"
#include "game/services/production/CoinManager.h"

using Quillon::UserData;

namespace {
Quillon::VehicleData& Vehicles() { return *UserData::VehicleData.Value(); }

void Call(const VehicleService::Callback& callback) {
    if (!callback) return;
    // Runs a copy, so a callback may clear or replace its own source while it is running.
    auto copy = callback;
    copy();
}

void Post(MapEvent::MapEventType type, const std::string& id) { WorldPort::Events().HandleEvent(MapEvent(type, id)); }
} // namespace

void VehicleService::Collect(const std::string& id) {
    auto& vehicles = Vehicles();
    vehicles.Owner.insert_or_assign(id, NumVerhicle(id) + 1);
    // A level already there is kept, unlike in Buy: with 2 owned at level 2, a free vehicle makes
    // it 3 owned at level 2, and the next purchase sets both to 4.
    if (!vehicles.Level.contains(id)) vehicles.Level.insert_or_assign(id, 1);
    UserData::VehicleData.Raise();
    Post(MapEvent::MapEventType::BuyVehicle, id);
}

std::pair<bool, std::shared_ptr<Quillon::UserVehicle>> VehicleService::CanBuy(const std::string& id) {
    auto wrapper = Vehicles().GetNpc(id);
    // Asks about the number that would be owned after the purchase: with 2 owned, it asks for 3.
    return {wrapper->CanBuy(NumVerhicle(id) + 1).first, wrapper};
}

void VehicleService::Buy(const std::string& id, const Callback& onComplete, const Callback& onError) {
    auto [can, wrapper] = CanBuy(id);
    // UseIncome is reached only when the purchase is allowed, so a refusal takes no coins. Either
    // failure leaves the record as it was.
    if (!can || !CoinManager::Instance().UseIncome(wrapper->CostBuy())) {
        Call(onError);
        return;
    }
    auto& vehicles = Vehicles();
    const int owned = NumVerhicle(id) + 1;
    vehicles.Owner.insert_or_assign(id, owned);
    // A quantity vehicle's level is the number owned.
    vehicles.Level.insert_or_assign(id, owned);
    UserData::VehicleData.Raise();
    Call(onComplete);
    Post(MapEvent::MapEventType::BuyVehicle, id);
}

bool VehicleService::CanUpgrade(const std::string& id) {
    // Upgrading a vehicle the player does not have would take the coins and give nothing.
    if (NumVerhicle(id) < 1) return false;
    return Vehicles().GetNpc(id)->CanUpgrade();
}

bool VehicleService::Upgrade(const std::string& id, const Callback& onComplete, const Callback& onError) {
    auto wrapper = Vehicles().GetNpc(id);
    if (!CanUpgrade(id)) {
        Call(onError);
        return false;
    }
    auto& levels = Vehicles().Level;
    // A missing level counts as 0, so the first upgrade then leads to level 1.
    const int level = (levels.contains(id) ? levels.at(id) : 0) + 1;
    if (!CoinManager::Instance().UseIncome(wrapper->CostUpgrade())) {
        Call(onError);
        return false;
    }
    // The wrapper and the record are given the same level, and both have it before the change is
    // raised.
    wrapper->Upgrade(level);
    Vehicles().Level.insert_or_assign(id, level);
    UserData::VehicleData.Raise();
    Call(onComplete);
    Post(MapEvent::MapEventType::UpgradeVehicle, id);
    return true;
}

std::shared_ptr<Quillon::UserVehicle> VehicleService::GetInfo(const std::string& id) { return Vehicles().GetNpc(id); }

int VehicleService::NumVerhicle(const std::string& id) const {
    const auto& owner = Vehicles().Owner;
    auto it = owner.find(id);
    return it == owner.end() ? 0 : it->second;
}
