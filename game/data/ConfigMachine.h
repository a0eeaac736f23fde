#pragma once
// The machines of the chain: where each stands and what it costs to build, its upgrade track (income), its evolve
// track (speed and looks) and how its animation shares out the processing time.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

// The kind of a machine; the manager table classifies its cards with it too.
enum class MachineType {
    SortNClean = 0,
    Crusher = 1,
    Blender = 2,
    Pasteurizer = 3,
    Wagon = 4,
    Storage = 5,
    WheelBarrow5 = 6,
    Packing = 7,
    SeaportStorage = 8,
    WheelBarrowSeaport = 9,
};
BOOST_DESCRIBE_ENUM(MachineType, SortNClean, Crusher, Blender, Pasteurizer, Wagon, Storage, WheelBarrow5, Packing,
                    SeaportStorage, WheelBarrowSeaport)

namespace Quillon {

// Row order counts: the first row is the tutorial's first machine, the second the one it has the player build.
struct ConfigMachineData {
    std::string ID;
    ::MachineType MachineType{};
    int PointIndex = 0;
    std::string PrefabPath;
    // "-1" or empty: no manager.
    std::string NPCManagerId;
    double Coin = 0;
    int UnlockAtMap = 0;
    // Needed before this machine appears; it is offered for building once that one reaches upgrade level 25.
    std::string DependencyMachineID;
    std::string FollowMachineID;
    int MaxLevelUpgrade = 0;
    int MaxLevelEvolve = 0;
    std::string MachineName;
    std::string MachineDescription;
};
BOOST_DESCRIBE_STRUCT(ConfigMachineData, (),
                      (ID, MachineType, PointIndex, PrefabPath, NPCManagerId, Coin, UnlockAtMap, DependencyMachineID,
                       FollowMachineID, MaxLevelUpgrade, MaxLevelEvolve, MachineName, MachineDescription))
QUILLON_TABLE(ConfigMachine, ConfigMachineData, Keys<&ConfigMachineData::ID>);

// Income per minute = (IncomeBase + IncomeRate x level) x the multipliers reached; the next upgrade costs
// CostBase x CostRate^(level + 1).
struct ConfigUpgradeMachinesData {
    std::string ID_NPC;
    ::MachineType MachineType{};
    std::string MachineName;
    double IncomeBase = 0;
    double IncomeRate = 0;
    double CostBase = 0;
    double CostRate = 0;
    // Upgrade levels joined by ";", ascending, and the income factor that each of them brings.
    std::string UpgradeLevelMultiplier;
    std::string IncomeMultiplier;
};
BOOST_DESCRIBE_STRUCT(ConfigUpgradeMachinesData, (),
                      (ID_NPC, MachineType, MachineName, IncomeBase, IncomeRate, CostBase, CostRate,
                       UpgradeLevelMultiplier, IncomeMultiplier))
QUILLON_TABLE(ConfigUpgradeMachines, ConfigUpgradeMachinesData, Keys<&ConfigUpgradeMachinesData::ID_NPC>);

// Processing time = ProcessingTimeBase - ProcessingTimeDecreseRate x evolve level; the next evolve step costs
// CostBase x CostRate^(level + 1).
struct ConfigEvolveMachinesData {
    std::string ID_NPC;
    double CostBase = 0;
    double CostRate = 0;
    float ProcessingTimeBase = 0;
    float ProcessingTimeDecreseRate = 0;
    std::string EvolveMilstone;
    std::string CardRequire;
    // The model before the first evolve milestone, then one model per milestone.
    std::string DefaultPath;
    std::vector<std::string> MachinePath;
};
BOOST_DESCRIBE_STRUCT(ConfigEvolveMachinesData, (),
                      (ID_NPC, CostBase, CostRate, ProcessingTimeBase, ProcessingTimeDecreseRate, EvolveMilstone,
                       CardRequire, DefaultPath, MachinePath))
QUILLON_TABLE(ConfigEvolveMachines, ConfigEvolveMachinesData, Keys<&ConfigEvolveMachinesData::ID_NPC>);

struct ConfigMachineAnimData {
    int ID = 0;
    std::string ID_Machine;
    // The evolve stage, counted from 0.
    int Milestone = 0;
    // Weights of the phases "Take", "Make", "WaitToFinish" and "Finish".
    std::vector<float> AnimRatio;
};
BOOST_DESCRIBE_STRUCT(ConfigMachineAnimData, (), (ID, ID_Machine, Milestone, AnimRatio))
QUILLON_TABLE(ConfigMachineAnim, ConfigMachineAnimData, Keys<&ConfigMachineAnimData::ID>);

} // namespace Quillon
