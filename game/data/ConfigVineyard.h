#pragma once
// The vineyards at the head of the chain, the kinds of vineyard with the look of their products at every stage, the
// trees they grow, and what a tree level costs and gives.
#include "framework/core/ConfigTable.h"
#include "game/data/TableEnums.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillon {

// Row order is purchase order: a vineyard can be bought once the one before it is owned.
struct ConfigVineyardData {
    std::string ID;
    int LockIndex = 0;
    int AmountProduct = 0;
    int PointIndex = 0;
    std::string DefaultKindVineYard;
    double CostUnlock = 0;
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(ConfigVineyardData, (),
                      (ID, LockIndex, AmountProduct, PointIndex, DefaultKindVineYard, CostUnlock, Name))
QUILLON_TABLE(ConfigVineyard, ConfigVineyardData, Keys<&ConfigVineyardData::ID>);

// The first row is the look of every vineyard not owned yet.
struct ConfigKindOfVineyardData {
    std::string ID;
    std::string Product0PrefabPath;
    std::string Product1PrefabPath;
    std::string Product2PrefabPath;
    std::string Product3PrefabPath;
    std::string Product4PrefabPath;
    std::string Product5PrefabPath;
    std::string ProductPackedPrefabPath;
    std::string VineyardPrefabPath;
    std::string TreeId;
};
BOOST_DESCRIBE_STRUCT(ConfigKindOfVineyardData, (),
                      (ID, Product0PrefabPath, Product1PrefabPath, Product2PrefabPath, Product3PrefabPath,
                       Product4PrefabPath, Product5PrefabPath, ProductPackedPrefabPath, VineyardPrefabPath, TreeId))
QUILLON_TABLE(ConfigKindOfVineyard, ConfigKindOfVineyardData, Keys<&ConfigKindOfVineyardData::ID>);

struct ConfigTreeData {
    std::string ID_TREE;
    ::Rarity Rarity{};
    int MaxLevel = 0;
    int HP = 0;
    double IncomeBase = 0;
    float LogValue = 0;
    std::vector<std::string> BuffTarget;
    // Seconds for a vine to ripen.
    float GrowTime = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigTreeData, (), (ID_TREE, Rarity, MaxLevel, HP, IncomeBase, LogValue, BuffTarget, GrowTime))
QUILLON_TABLE(ConfigTree, ConfigTreeData, Keys<&ConfigTreeData::ID_TREE>);

// The parts and stars that take a tree of a rarity to a level; level 1 unlocks it.
struct ConfigTreeUpgradeData {
    int ID = 0;
    ::Rarity Rarity{};
    int Level = 0;
    int PartNeed = 0;
    int Star = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigTreeUpgradeData, (), (ID, Rarity, Level, PartNeed, Star))
QUILLON_TABLE(ConfigTreeUpgrade, ConfigTreeUpgradeData);

struct ConfigTreeUpgradeStatData {
    int ID = 0;
    std::string TreeId;
    int Level = 0;
    AttributeType Buff{};
    float BuffValue = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigTreeUpgradeStatData, (), (ID, TreeId, Level, Buff, BuffValue))
QUILLON_TABLE(ConfigTreeUpgradeStat, ConfigTreeUpgradeStatData);

} // namespace Quillon
