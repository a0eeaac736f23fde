#pragma once
// The vehicles: the carriers of the chain, the order barrows, the delivery truck and the bonus wagon, their stats
// and the roads each copy drives; and the feature vehicles that only stand or drive for show.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

// Managable: speed and capacity come from the vehicle's manager card. Upgradable: bought levels.
enum class VehicleType { Managable = 0, Upgradable = 1 };
BOOST_DESCRIBE_ENUM(VehicleType, Managable, Upgradable)

enum class VehicleInchargeType { Production = 0, Delivery = 1, Seaport = 2, Bonus = 3 };
BOOST_DESCRIBE_ENUM(VehicleInchargeType, Production, Delivery, Seaport, Bonus)

namespace Quillon {

// Row order is the order of the vehicle tab.
struct ConfigVehicleData {
    std::string ID;
    int MinProductCanGet = 0;
    // The home point of each copy, by copy number.
    std::vector<int> PointIndex;
    std::string PrefabPath;
    int MaxQuantity = 0;
    float AwakeTime = 0;
    std::string ManagerId;
    ::VehicleInchargeType VehicleInchargeType{};
};
BOOST_DESCRIBE_STRUCT(ConfigVehicleData, (),
                      (ID, MinProductCanGet, PointIndex, PrefabPath, MaxQuantity, AwakeTime, ManagerId,
                       VehicleInchargeType))
QUILLON_TABLE(ConfigVehicle, ConfigVehicleData, Keys<&ConfigVehicleData::ID>);

// The next upgrade costs UpgradeCostBase x UpgradeCostRate^level, the next copy PurchaseCostBase x
// PurchaseCostRate^(copies owned); an upgradable vehicle's speed is SpeedBase + SpeedIncreaseRate x level.
struct ConfigVehicleUpgradeData {
    std::string ID;
    ::VehicleType VehicleType{};
    double UpgradeCostBase = 0;
    double UpgradeCostRate = 0;
    float SpeedBase = 0;
    float SpeedIncreaseRate = 0;
    double PurchaseCostBase = 0;
    double PurchaseCostRate = 0;
    int MaxLevel = 0;
    int CapacityBase = 0;
    // Levels joined by ";", ascending, and the capacity each of them adds.
    std::string CapacityLevelIncrease;
    std::string CapacityIncreaseValue;
    // Seconds of one load or unload at SpeedBase, then a switch: used only when the second element is above 0.
    std::vector<float> DurationToLoadAndUnLoad;
};
BOOST_DESCRIBE_STRUCT(ConfigVehicleUpgradeData, (),
                      (ID, VehicleType, UpgradeCostBase, UpgradeCostRate, SpeedBase, SpeedIncreaseRate,
                       PurchaseCostBase, PurchaseCostRate, MaxLevel, CapacityBase, CapacityLevelIncrease,
                       CapacityIncreaseValue, DurationToLoadAndUnLoad))
QUILLON_TABLE(ConfigVehicleUpgrade, ConfigVehicleUpgradeData, Keys<&ConfigVehicleUpgradeData::ID>);

// The roads of one copy, by map road number. The lists are picked by the drop order of the sub-store concerned.
struct ConfigVehiclePathData {
    int ID = 0;
    std::string Vehicle;
    int Index = 0;
    int InputPathIndex = 0;
    std::vector<int> OutputPathIndex;
    std::vector<int> OutputPathFromDestinationStoreIndex;
    std::vector<int> InputPathToBeginStoreIndex;
    int PathToSkipBeginStore = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigVehiclePathData, (),
                      (ID, Vehicle, Index, InputPathIndex, OutputPathIndex, OutputPathFromDestinationStoreIndex,
                       InputPathToBeginStoreIndex, PathToSkipBeginStore))
QUILLON_TABLE(ConfigVehiclePath, ConfigVehiclePathData, Keys<&ConfigVehiclePathData::ID>);

struct ConfigDecorVehicleData {
    std::string ID;
    std::vector<int> PointIndex;
    std::string PrefabPath;
};
BOOST_DESCRIBE_STRUCT(ConfigDecorVehicleData, (), (ID, PointIndex, PrefabPath))
QUILLON_TABLE(ConfigDecorVehicle, ConfigDecorVehicleData, Keys<&ConfigDecorVehicleData::ID>);

} // namespace Quillon
