#pragma once
// The fourteen-day battle pass: the free and premium reward of every level, the daily missions and their texts.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>

enum class BattlePassMissionType {
    None = 0,
    DailyLogin = 1,
    OpenEventLeaderBoard = 3,
    OpenChest = 4,
    SpendResource = 5,
    EarnResource = 6,
    ChopTree = 7,
    PlantTree = 8,
    CompleteOrder = 9,
    CompleteWorkshopOrder = 10,
    UpgradeManager = 11,
    UnlockEvolvePortOrder = 12,
    OpenSpecialDeliveryBox = 13,
};
BOOST_DESCRIBE_ENUM(BattlePassMissionType, None, DailyLogin, OpenEventLeaderBoard, OpenChest, SpendResource,
                    EarnResource, ChopTree, PlantTree, CompleteOrder, CompleteWorkshopOrder, UpgradeManager,
                    UnlockEvolvePortOrder, OpenSpecialDeliveryBox)

namespace Quillon {

// A reward cell is "RewardType|value" or "RewardType|value|id". Level -1 is the reward of every level past the last.
struct ConfigBattlePassRewardData {
    int Level = 0;
    std::string FreeReward;
    std::string PremiumReward;
};
BOOST_DESCRIBE_STRUCT(ConfigBattlePassRewardData, (), (Level, FreeReward, PremiumReward))
QUILLON_TABLE(ConfigBattlePassReward, ConfigBattlePassRewardData, Keys<&ConfigBattlePassRewardData::Level>);

struct ConfigBattlePassMissionData {
    int ID = 0;
    BattlePassMissionType Type{};
    // {0} of the text; for OpenChest a ChestType name, for SpendResource and EarnResource a RewardType name, which
    // only that kind of report matches.
    std::string SubField1;
    std::string SubField2;
    std::string SubField3;
    double Amount = 0;
    int DailyCount = 0;
    int BPExp = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigBattlePassMissionData, (),
                      (ID, Type, SubField1, SubField2, SubField3, Amount, DailyCount, BPExp))
QUILLON_TABLE(ConfigBattlePassMission, ConfigBattlePassMissionData, Keys<&ConfigBattlePassMissionData::ID>);

struct ConfigBattlePassMissionTypeData {
    BattlePassMissionType ID{};
    // {0} to {2} take the mission's three sub-fields.
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(ConfigBattlePassMissionTypeData, (), (ID, Description))
QUILLON_TABLE(ConfigBattlePassMissionType, ConfigBattlePassMissionTypeData, Keys<&ConfigBattlePassMissionTypeData::ID>);

} // namespace Quillon
