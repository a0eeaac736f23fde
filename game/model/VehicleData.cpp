#include "game/model/VehicleData.h"

#include "game/model/UserVehicle.h"

namespace Quillon {

void VehicleData::Init() {
    const OrderedMap<std::string, int> owned = Owner;
    for (const auto& [id, count] : owned) {
        auto level = Level.find(id);
        InsertOrUpdate(id, level == Level.end() ? 1 : level->second);
    }
}

std::shared_ptr<UserVehicle> VehicleData::InsertOrUpdate(std::string id, int level) {
    if (auto cached = _vehicles.find(id); cached != _vehicles.end()) {
        cached->second->Upgrade(level);
        return cached->second;
    }
    auto vehicle = std::make_shared<UserVehicle>(id, level);
    _vehicles.insert_or_assign(id, vehicle);
    return vehicle;
}

std::shared_ptr<UserVehicle> VehicleData::InsertOrUpdate(std::string id) {
    if (auto cached = _vehicles.find(id); cached != _vehicles.end()) return cached->second;
    return InsertOrUpdate(std::move(id), 1);
}

std::shared_ptr<UserVehicle> VehicleData::GetNpc(std::string id) { return InsertOrUpdate(std::move(id)); }

std::shared_ptr<UserVehicle> VehicleData::GetOwnedNpc(const std::string& id) {
    if (!Owner.contains(id)) return nullptr;
    if (auto cached = _vehicles.find(id); cached != _vehicles.end()) return cached->second;
    // Owned before Init made the wrappers.
    auto level = Level.find(id);
    return InsertOrUpdate(id, level == Level.end() ? 1 : level->second);
}

void VehicleData::Clear() {
    Owner.clear();
    Level.clear();
    _vehicles.clear();
}

int VehicleData::Count(const std::string& id) const {
    auto owned = Owner.find(id);
    return owned == Owner.end() ? 0 : owned->second;
}

} // namespace Quillon
