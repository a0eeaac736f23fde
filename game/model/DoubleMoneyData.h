#pragma once
// The double-money offer: the boost time banked by watching ads, and the premium chest that three ads open.
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

namespace Quillon {

struct DoubleMoneyData {
    // How many ads open the chest: the length of OpenedAdsTime.
    static constexpr int AdsForBigChest = 3;

    // Ticks of the last chest claim.
    int64_t LastTimeCollectBigChest = 0;
    // The chest was claimed and is cooling down.
    bool ClaimedBigChest = false;
    // Ticks up to which the banked time has been counted down; 0 while nothing is banked.
    int64_t TimeUpdateTickAccumulate = 0;
    // Banked boost time still to run, in ticks.
    int64_t TickAccumulate = 0;
    // One mark per ad watched since the chest last reset. A load replaces it; it is never added to.
    std::vector<bool> OpenedAdsTime = std::vector<bool>(AdsForBigChest, false);
};
BOOST_DESCRIBE_STRUCT(DoubleMoneyData, (),
                      (LastTimeCollectBigChest, ClaimedBigChest, TimeUpdateTickAccumulate, TickAccumulate,
                       OpenedAdsTime))

} // namespace Quillon
