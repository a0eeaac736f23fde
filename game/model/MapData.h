#pragma once
// The economy of every map the player has reached: its coin balance and its income per minute, by map id.
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>

#include <optional>
#include <string>

namespace Quillon {

// One map's economy; it lives only inside MapData.Owner, which keeps its address for the whole run.
struct UserMapData {
    // The Index of the map's ConfigMap row, not its id: machines with this UnlockAtMap belong here.
    int MapId = 0;
    // Changed only through CoinManager.
    double TotalCoin = 0;
    // Written by CoinManager whenever the producers' contributions change.
    double CoinPerMin = 0;
    // Never filled; stored as null.
    std::optional<OrderedMap<int, float>> Yield;
};
BOOST_DESCRIBE_STRUCT(UserMapData, (), (MapId, TotalCoin, CoinPerMin, Yield))

struct MapData {
    // Map id (a ConfigMap id) -> its economy. An entry is added when a map is first entered and never removed.
    OrderedMap<std::string, UserMapData> Owner;
};
BOOST_DESCRIBE_STRUCT(MapData, (), (Owner))

} // namespace Quillon
