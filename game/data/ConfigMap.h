#pragma once
// The maps (factories on screen) in the order the player plays them, the evolve milestones of each machine on each
// map, and what every map starts with.
#include "framework/core/ConfigTable.h"
#include "game/data/TableEnums.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

enum class MapType { Campaign = 0, Event1 = 1, Event2 = 2 };
BOOST_DESCRIBE_ENUM(MapType, Campaign, Event1, Event2)

namespace Quillon {

struct ConfigMapData {
    std::string ID;
    std::string Name;
    std::string Description;
    std::string Path;
    ::MapType Type{};
    // 1 for the first map, one more for each next map; other tables' UnlockAtMap name it.
    int Index = 0;
    // Coins the current map must hold to unlock this one; they are not spent.
    double CoinNeed = 0;
    int GoldNeed = 0;
    float InComeMultiplier = 0;
    float StarScale = 0;
    std::vector<std::string> NewMachine;
    std::vector<std::string> NewWorkshopProduct;
    std::vector<std::string> RewardNpc;
    std::vector<std::string> RewardChest;
    // "vehicle id=most copies" items joined by ";"; a vehicle without an item cannot be bought here.
    std::string VehicleMaxQuantity;
    // "manager id=level" items: the manager level at which an automatable manager's automation switches on.
    std::vector<std::string> ManagerAutomationLvlNeed;
    bool Active = false;
};
BOOST_DESCRIBE_STRUCT(ConfigMapData, (),
                      (ID, Name, Description, Path, Type, Index, CoinNeed, GoldNeed, InComeMultiplier, StarScale,
                       NewMachine, NewWorkshopProduct, RewardNpc, RewardChest, VehicleMaxQuantity,
                       ManagerAutomationLvlNeed, Active))
QUILLON_TABLE(ConfigMap, ConfigMapData, Keys<&ConfigMapData::ID>);

struct ConfigMapEvolveData {
    int Id = 0;
    std::string MapId;
    std::string MachineId;
    // Evolve levels joined by ";", ascending.
    std::string EvolveMilstone;
    // The manager level each milestone needs, joined by ";", one per milestone.
    std::string ManagerLevelRequire;
};
BOOST_DESCRIBE_STRUCT(ConfigMapEvolveData, (), (Id, MapId, MachineId, EvolveMilstone, ManagerLevelRequire))
QUILLON_TABLE(ConfigMapEvolve, ConfigMapEvolveData, Keys<&ConfigMapEvolveData::Id>);

// Granted free whenever a map whose Index is at least FromMapIndex starts.
struct ConfigOriginalPossessionData {
    int ID = 0;
    ::ObjectInProductionType ObjectInProductionType{};
    std::string ObjectID;
    int FromMapIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigOriginalPossessionData, (), (ID, ObjectInProductionType, ObjectID, FromMapIndex))
QUILLON_TABLE(ConfigOriginalPossession, ConfigOriginalPossessionData, Keys<&ConfigOriginalPossessionData::ID>);

} // namespace Quillon
