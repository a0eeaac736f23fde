#pragma once
// The vehicles of the current map: how many of each kind are owned, and the kind's level. Every kind asked about has
// a wrapper with its speed, capacity, limit on this map and prices.
#include "engine/base/OrderedMap.h"
#include "game/model/WrapperCache.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>

namespace Quillon {

class UserVehicle;

struct VehicleData {
    // Makes the wrapper of every kind owned, at its saved level (1 when missing).
    void Init();
    std::shared_ptr<UserVehicle> InsertOrUpdate(const std::string& id, int level);
    // The cached wrapper, or a new one at level 1.
    std::shared_ptr<UserVehicle> InsertOrUpdate(const std::string& id);
    std::shared_ptr<UserVehicle> GetNpc(const std::string& id);
    std::shared_ptr<UserVehicle> GetOwnedNpc(const std::string& id);

    // Forgets the map's vehicles; the caller raises.
    void Clear();

    int Count(const std::string& id) const;

    // Vehicle id -> number owned.
    OrderedMap<std::string, int> Owner;
    // Vehicle id -> level; a kind without an entry counts as level 1.
    OrderedMap<std::string, int> Level;

private:
    WrapperCache<UserVehicle> _vehicles;
};
BOOST_DESCRIBE_STRUCT(VehicleData, (), (Owner, Level))

} // namespace Quillon
