#pragma once
// The seaport: its construction phases, its storage and express orders, and the port-order cards with their build
// stages and levels.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillon {

// Phase IDs run 1, 2, ... in row order.
struct ConfigSeaportUnlockData {
    int ID = 0;
    std::string Name;
    // Raw juice the phase's build order asks for.
    int BuildRequirement = 0;
    int BuildTime = 0;
    int UnlockAtMap = 0;
    std::string DependencyMachineID;
    std::string Icon;
};
BOOST_DESCRIBE_STRUCT(ConfigSeaportUnlockData, (),
                      (ID, Name, BuildRequirement, BuildTime, UnlockAtMap, DependencyMachineID, Icon))
QUILLON_TABLE(ConfigSeaportUnlock, ConfigSeaportUnlockData, Keys<&ConfigSeaportUnlockData::ID>);

// Only the first row is read.
struct ConfigSeaportPortStorageData {
    int ID = 0;
    std::string Name;
    int Product = 0;
    int Food = 0;
    int Water = 0;
    std::string Path;
    int PointIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSeaportPortStorageData, (), (ID, Name, Product, Food, Water, Path, PointIndex))
QUILLON_TABLE(ConfigSeaportPortStorage, ConfigSeaportPortStorageData, Keys<&ConfigSeaportPortStorageData::ID>);

// Only the first row is read.
struct ConfigSeaportFlashData {
    int ID = 0;
    float Multiplier = 0;
    int PendingTime = 0;
    float Chance = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSeaportFlashData, (), (ID, Multiplier, PendingTime, Chance))
QUILLON_TABLE(ConfigSeaportFlash, ConfigSeaportFlashData, Keys<&ConfigSeaportFlashData::ID>);

// The first row is the card granted when the seaport is finished.
struct ConfigPortOrderData {
    std::string ID;
    std::string Name;
    // Stars shown on the card.
    int Rarity = 0;
    int ContractPiece = 0;
    int LoadTime = 0;
    int ExpressOrderTimeLimit = 0;
    int TimeTravel = 0;
    int RewardGold = 0;
    std::vector<float> RewardCoin;
    std::vector<int> RewardGem;
    float RewardGemChance = 0;
    int UnlockAtMap = 0;
    // 0: none.
    int DependencyMissionID = 0;
    bool NeedPartToCollect = false;
    std::string Icon;
    // Part n's picture is this stem followed by n, counted from 1.
    std::string Part;
};
BOOST_DESCRIBE_STRUCT(ConfigPortOrderData, (),
                      (ID, Name, Rarity, ContractPiece, LoadTime, ExpressOrderTimeLimit, TimeTravel, RewardGold,
                       RewardCoin, RewardGem, RewardGemChance, UnlockAtMap, DependencyMissionID, NeedPartToCollect,
                       Icon, Part))
QUILLON_TABLE(ConfigPortOrder, ConfigPortOrderData, Keys<&ConfigPortOrderData::ID>);

// A card's stages are its rows in table order.
struct ConfigPortOrderStageData {
    int ID = 0;
    std::string PortOrderID;
    int RequireProduct = 0;
    int RequireFood = 0;
    int RequireWater = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPortOrderStageData, (), (ID, PortOrderID, RequireProduct, RequireFood, RequireWater))
QUILLON_TABLE(ConfigPortOrderStage, ConfigPortOrderStageData, Keys<&ConfigPortOrderStageData::ID>);

// A card's levels are its rows in table order, rising by one; the first is the level it is collected at.
struct ConfigPortOrderUpgradeData {
    int ID = 0;
    std::string PortOrderID;
    int Level = 0;
    int RequireCoin = 0;
    int RequireGold = 0;
    float CoinMultiplier = 0;
    float GoldMultiplier = 0;
    float GemMultiplier = 0;
    int Exp = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPortOrderUpgradeData, (),
                      (ID, PortOrderID, Level, RequireCoin, RequireGold, CoinMultiplier, GoldMultiplier, GemMultiplier,
                       Exp))
QUILLON_TABLE(ConfigPortOrderUpgrade, ConfigPortOrderUpgradeData, Keys<&ConfigPortOrderUpgradeData::ID>);

} // namespace Quillon
