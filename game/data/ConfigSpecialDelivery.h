#pragma once
// The daily special delivery: the milestone reward of every delivery level and the rewards a box can hold.
#include "framework/core/ConfigTable.h"
#include "game/common/RewardData.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillon {

// Levels 1 to N without gaps.
struct ConfigSpecialDeliveryData {
    int Level = 0;
    // Boxes to open for this level's milestone.
    int SlotClaim = 0;
    RewardType Reward{};
    // A chest, manager-card, time-travel token or port-order card id.
    std::string RewardSub;
    int RewardNum = 0;
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(ConfigSpecialDeliveryData, (), (Level, SlotClaim, Reward, RewardSub, RewardNum, Desc))
QUILLON_TABLE(ConfigSpecialDelivery, ConfigSpecialDeliveryData, Keys<&ConfigSpecialDeliveryData::Level>);

struct ConfigSpecialDeliveryRewardData {
    int ID = 0;
    RewardType Reward{};
    // By kind: a chest type name, manager area numbers, or a time-travel token id.
    std::vector<std::string> RewardSub;
    // By kind: the amount, or food then beer for a combo.
    std::vector<int> RewardNum;
    // The share of each delivery level, level 1 first, one past the last milestone included.
    std::vector<float> RewardRatio;
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(ConfigSpecialDeliveryRewardData, (), (ID, Reward, RewardSub, RewardNum, RewardRatio, Desc))
QUILLON_TABLE(ConfigSpecialDeliveryReward, ConfigSpecialDeliveryRewardData, Keys<&ConfigSpecialDeliveryRewardData::ID>);

} // namespace Quillon
