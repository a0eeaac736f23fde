#pragma once
// Every kind of character the map places: the vineyard workers, the seaport builders, the investor and the people
// who stroll about; and a per-level record of the workers that play does not use.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>

// Common: a production worker. Decor: strolls about. The others are only labels.
enum class NPCType { Common = 0, Manager = 1, Decor = 2, Feature = 3, Seaport = 4 };
BOOST_DESCRIBE_ENUM(NPCType, Common, Manager, Decor, Feature, Seaport)

namespace Quillon {

struct ConfigNPCData {
    std::string ID;
    int PointIndex = 0;
    std::string PrefabPath;
    int MaxQuantity = 0;
    int MaxLevel = 0;
    ::NPCType NPCType{};
};
BOOST_DESCRIBE_STRUCT(ConfigNPCData, (), (ID, PointIndex, PrefabPath, MaxQuantity, MaxLevel, NPCType))
QUILLON_TABLE(ConfigNPC, ConfigNPCData, Keys<&ConfigNPCData::ID>);

struct ConfigNPCUpgradeStatData {
    int ID = 0;
    std::string ID_NPC;
    int Level = 0;
    double Income = 0;
    float Yield = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigNPCUpgradeStatData, (), (ID, ID_NPC, Level, Income, Yield))
QUILLON_TABLE(ConfigNPCUpgradeStat, ConfigNPCUpgradeStatData, Keys<&ConfigNPCUpgradeStatData::ID>);

} // namespace Quillon
