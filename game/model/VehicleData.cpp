/*
 * Joins the saved counts and levels to cached wrappers, which are made when first needed. GetNpc
 * answers for kinds not owned too, while GetOwnedNpc gives null for them.
 */
#include "game/model/VehicleData.h"

#include "game/model/UserVehicle.h"

namespace Quillon {

void VehicleData::Init() {
    const OrderedMap<std::string, int> owned = Owner;
    for (const auto& [id, count] : owned)
        InsertOrUpdate(id, LevelOf(Level, id));
}

std::shared_ptr<UserVehicle> VehicleData::InsertOrUpdate(const std::string& id, int level) {
    return _vehicles.InsertOrUpdate(id, level);
}

std::shared_ptr<UserVehicle> VehicleData::InsertOrUpdate(const std::string& id) { return _vehicles.GetOrMake(id); }

std::shared_ptr<UserVehicle> VehicleData::GetNpc(const std::string& id) { return InsertOrUpdate(id); }

std::shared_ptr<UserVehicle> VehicleData::GetOwnedNpc(const std::string& id) {
    // The entry itself decides, not its number: a kind saved with count 0 still passes.
    if (!Owner.contains(id)) return nullptr;
    if (auto cached = _vehicles.Find(id)) return cached;
    // Owned before Init made the wrappers.
    return InsertOrUpdate(id, LevelOf(Level, id));
}

void VehicleData::Clear() {
    Owner.clear();
    Level.clear();
    // The wrappers must go too, as each holds the map limit read when it was made.
    _vehicles.Clear();
}

int VehicleData::Count(const std::string& id) const {
    auto owned = Owner.find(id);
    return owned == Owner.end() ? 0 : owned->second;
}

} // namespace Quillon
