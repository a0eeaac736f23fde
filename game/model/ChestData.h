#pragma once
// The chests the player holds, and the shop's free ad chest with its daily allowance.
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace Quillon {

struct ChestData {
    // Every chest of the table, none held.
    ChestData();

    // After a load: every chest of the table that the save lacks is put in, held 0. The table's chests come first, in
    // table order, then chests that only the save names; a saved count wins over the 0.
    void AddChestsOfTable();

    // Chest id (a ConfigChest id) -> number held.
    OrderedMap<std::string, int> Owner;
    // Ticks from which the shop's free ad chest can be opened again.
    int64_t FreeChestAdsInShopTimer = 0;
    // Free ad chests left today.
    int FreeChestAdsInShopAvailable = 0;
    // Ticks of the next local midnight, when the allowance is renewed. 0 renews it at the first check.
    int64_t FreeChestAdsInShopResetTicks = 0;
};
BOOST_DESCRIBE_STRUCT(ChestData, (),
                      (Owner, FreeChestAdsInShopTimer, FreeChestAdsInShopAvailable, FreeChestAdsInShopResetTicks))

} // namespace Quillon
