#pragma once
// The two kinds of vineyard worker: harvesters, who cut ripe vines, and planters, who plant new ones. Income,
// training prices and hiring prices of each; the harvester's strokes too.
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>

namespace Quillon {

// Coins per cut = the mean tree income x (IncomeRate^level + 1); a cut takes the mean tree HP / (stroke damage x
// strokes per second). Training costs TrainCostBase x TrainCostRate^level.
struct ConfigHarvesterData {
    std::string ID_NPC;
    double IncomeBase = 0;
    double IncomeRate = 0;
    float ProductivityBase = 0;
    float ProductivityDecreaseRate = 0;
    double TrainCostBase = 0;
    double TrainCostRate = 0;
    // Worker counts joined by ";" and the coins that hiring up to each of them costs; below the first count hiring
    // is free.
    std::string Quantity;
    std::string Cost;
    float AtkBase = 0;
    float AtkRate = 0;
    float AtkMax = 0;
    float AspdBase = 0;
    float AspdRate = 0;
    float AspdMax = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigHarvesterData, (),
                      (ID_NPC, IncomeBase, IncomeRate, ProductivityBase, ProductivityDecreaseRate, TrainCostBase,
                       TrainCostRate, Quantity, Cost, AtkBase, AtkRate, AtkMax, AspdBase, AspdRate, AspdMax))
QUILLON_TABLE(ConfigHarvester, ConfigHarvesterData, Keys<&ConfigHarvesterData::ID_NPC>);

// Coins per planted vine = 2 x IncomeRate^level + 1.
struct ConfigPlanterData {
    std::string ID_NPC;
    double IncomeBase = 0;
    double IncomeRate = 0;
    double TrainCostBase = 0;
    double TrainCostRate = 0;
    // As for the harvester.
    std::string Quantity;
    std::string Cost;
};
BOOST_DESCRIBE_STRUCT(ConfigPlanterData, (),
                      (ID_NPC, IncomeBase, IncomeRate, TrainCostBase, TrainCostRate, Quantity, Cost))
QUILLON_TABLE(ConfigPlanter, ConfigPlanterData, Keys<&ConfigPlanterData::ID_NPC>);

} // namespace Quillon
