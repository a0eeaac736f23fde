// Vehicle records: the limit of each kind on the current map, prices, and speed and capacity from levels or from the
// vehicle's manager card.
#include "EconTestSupport.h"

#include "game/model/UserVehicle.h"
#include "game/services/production/CoinManager.h"

using namespace Quillon;

namespace {
// Three vehicles cover the cases: barrow lives by its own levels, truck by a manager card, and
// boat is missing from the map's list. The tests change the save's records directly and then ask
// the vehicle object, which works out speed, capacity and price from the tables and the save at
// that moment. Objects fetched before a change must therefore show it.
class VehicleDataTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        // The limit for each vehicle is a list in the map's row. Boat is left out on purpose and
        // so gets a limit of 0.
        Sheet("ConfigMap", "ID\tIndex\tVehicleMaxQuantity\nmap1\t1\tbarrow=3;truck=1\n");
        Sheet("ConfigVehicle", "ID\tManagerId\nbarrow\t\ntruck\tmgrTruck\nboat\t\n");
        Sheet("ConfigVehicleUpgrade",
              "ID\tVehicleType\tUpgradeCostBase\tUpgradeCostRate\tSpeedBase\tSpeedIncreaseRate\tPurchaseCostBase\t"
              "PurchaseCostRate\tMaxLevel\tCapacityBase\tCapacityLevelIncrease\tCapacityIncreaseValue\n"
              "barrow\t1\t30\t2\t1\t0.5\t100\t3\t30\t4\t5;10;20\t2;2;4\n"
              "truck\t0\t30\t2\t2\t0\t500\t2\t1\t6\t2;3\t1;1\n"
              "boat\t1\t30\t2\t1\t0\t100\t2\t5\t1\t\t\n");
        Sheet("ConfigNPCManager", "ID\tMachineType\tUpgradeValue\tUpgradeCost\tCardCost\tMaxLevel\tSupervisorType\n"
                                  "mgrTruck\t4\t1;1.5;2\t0;1;1\t1;1;1\t2\t3\n");
        LoadSave();
        PlayOn("map1", 0);
    }

    VehicleData& Vehicles() { return *UserData::VehicleData.Value(); }
};
} // namespace

TEST_F(VehicleDataTest, CapacityGrowsAtEachMilestoneTheLevelReaches) {
    auto barrow = Vehicles().GetNpc("barrow");
    // Milestones 5, 10 and 20 add 2, 2 and 4 to the base of 4: level 5 gives 6, level 10 gives 8,
    // and level 25 is past them all and gives 12.
    for (auto [level, capacity] : {std::pair{1, 4}, std::pair{5, 6}, std::pair{10, 8}, std::pair{25, 12}}) {
        barrow->Upgrade(level);
        EXPECT_EQ(barrow->Capacity(), capacity) << level;
    }
    EXPECT_EQ(barrow->CapacityMax(), 12);
    // Upgrade takes the level to set, not a number of steps: from 25 it goes down to 3, and the
    // speed is 1 + 0.5 * 3 = 2.5.
    barrow->Upgrade(3);
    EXPECT_FLOAT_EQ(barrow->Speed(), 1 + 0.5f * 3);
}

TEST_F(VehicleDataTest, PricesGrowWithTheCopiesOwnedAndTheLevel) {
    // Exactly the price of the first barrow, so the first CanBuy also checks that a balance equal
    // to the price is enough.
    CoinManager::Instance().AddIncome(100, false);
    auto barrow = Vehicles().GetNpc("barrow");
    EXPECT_EQ(barrow->CanBuy(1), (std::pair<bool, double>{true, 100}));
    Vehicles().Owner.insert_or_assign("barrow", 2);
    // The third copy costs 100 * 3 * 3 = 900, more than the 100 held, so the price comes with
    // false. A fourth would pass the limit of 3, and -1 stands in place of a price.
    EXPECT_EQ(barrow->CanBuy(3), (std::pair<bool, double>{false, 900}));
    EXPECT_EQ(barrow->CanBuy(4), (std::pair<bool, double>{false, -1}));
    EXPECT_FALSE(barrow->AtMaxQuantity());
    EXPECT_EQ(barrow->CostUpgrade(), 30 * 2);
    EXPECT_TRUE(barrow->CanUpgrade());
}

TEST_F(VehicleDataTest, AVehicleTheMapDoesNotListCannotBeBought) {
    auto boat = Vehicles().GetNpc("boat");
    EXPECT_EQ(boat->MaxQuantity(), 0);
    // Boat has a price in the upgrade table, yet the limit decides first. With none owned and 0
    // allowed, it already counts as being at its maximum.
    EXPECT_EQ(boat->CanBuy(1), (std::pair<bool, double>{false, -1}));
    EXPECT_TRUE(boat->AtMaxQuantity());
}

TEST_F(VehicleDataTest, AManagedVehicleFollowsItsManagerCard) {
    // With this much money, the refused upgrade below cannot be due to the price.
    CoinManager::Instance().AddIncome(1e6, false);
    auto truck = Vehicles().GetNpc("truck");
    EXPECT_EQ(truck->Speed(), 2);
    EXPECT_EQ(truck->Capacity(), 6);
    EXPECT_FALSE(truck->CanUpgrade());
    EXPECT_FALSE(truck->AtMaxLevel());

    auto& managers = *UserData::NPCManagerData.Value();
    managers.OwnerPart.insert_or_assign("mgrTruck", 0);
    // Card level 2 picks the third entry of 1;1.5;2, which doubles the base speed of 2. It also
    // reaches the capacity milestone at 2 but not the one at 3, so 6 becomes 7.
    managers.Owner.insert_or_assign("mgrTruck", 2);
    EXPECT_EQ(truck->Speed(), 2 * 2);
    EXPECT_EQ(truck->Capacity(), 7);
    EXPECT_FALSE(truck->CanUpgrade());
}
