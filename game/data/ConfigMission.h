#pragma once
// The story missions, offered three at a time in table order: what each counts, its goal, its reward and where its
// go button leads.
#include "framework/core/ConfigTable.h"
#include "game/common/RewardData.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

enum class MissionType {
    None = 0,
    UpgradeMachine = 1,
    UnlockMachine = 2,
    CompleteOrder = 3,
    HireWorker = 4,
    ChopTree = 5,
    EarnCash = 6,
    OpenChest = 7,
    OwnManager = 8,
    PlantTree = 9,
    ProduceProduct = 10,
    PurchaseForest = 11,
    CompleteWorkshopOrder = 12,
    WorldPrestige = 13,
    CompleteWorkshopOrderSpecial = 14,
    EarnResource = 15,
    BuildSeaportComplete = 16,
    Count = 17, // a count, no type
};
BOOST_DESCRIBE_ENUM(MissionType, None, UpgradeMachine, UnlockMachine, CompleteOrder, HireWorker, ChopTree, EarnCash,
                    OpenChest, OwnManager, PlantTree, ProduceProduct, PurchaseForest, CompleteWorkshopOrder,
                    WorldPrestige, CompleteWorkshopOrderSpecial, EarnResource, BuildSeaportComplete, Count)

namespace Quillon {

struct ConfigMissionData {
    int ID = 0;
    std::string Name;
    ::MissionType Type{};
    // By type: a machine id, a manager level, a product stage name, a vineyard id, a map index, a reward type name
    // or a seaport phase id, written as the game reports it.
    std::string RequireID;
    double Amount = 0;
    ::RewardType RewardType{};
    double RewardAmount = 0;
    std::string RewardID;
    std::string Event;
    std::vector<std::string> EventParams;
    std::string Description;
    bool Active = false;
};
BOOST_DESCRIBE_STRUCT(ConfigMissionData, (),
                      (ID, Name, Type, RequireID, Amount, RewardType, RewardAmount, RewardID, Event, EventParams,
                       Description, Active))
QUILLON_TABLE(ConfigMission, ConfigMissionData, Keys<&ConfigMissionData::ID>);

} // namespace Quillon
