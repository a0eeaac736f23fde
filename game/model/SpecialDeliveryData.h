#pragma once
// The special delivery: the player's level with it, the boxes opened toward the level's milestone, and today's six
// slots with what each gave.
#include "engine/base/OrderedMap.h"
#include "game/common/RewardData.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

namespace Quillon {

struct SpecialDeliveryData {
    static constexpr int SlotCount = 6;

    // Selects the reward weights and the milestone; starts at 1.
    int Level = 1;
    // Boxes opened toward the current milestone.
    int CountOpened = 0;
    // Ticks of the last day check.
    int64_t LastTimeOpen = 0;
    // The level has passed the highest milestone.
    bool AtMax = false;
    // The level whose milestone was claimed last.
    int ClaimedMilestoneIndex = 0;
    // Slot (0 to 5) -> ticks when it was opened today.
    OrderedMap<int, int64_t> SlotOpenTime;
    // Slot -> the rewards it gave today.
    OrderedMap<int, std::vector<RewardData>> SlotOpenedReward;
};
BOOST_DESCRIBE_STRUCT(SpecialDeliveryData, (),
                      (Level, CountOpened, LastTimeOpen, AtMax, ClaimedMilestoneIndex, SlotOpenTime, SlotOpenedReward))

} // namespace Quillon
