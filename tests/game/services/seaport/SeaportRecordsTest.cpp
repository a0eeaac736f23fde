// The seaport's records and what the rest of the economy asks of the seaport now: port-order cards and their parts,
// the cards rewards may drop, the storage filled by rewards, the time-travel skip, and the saved form.
#include "game/model/EconTestSupport.h"

#include "game/model/UserData.h"
#include "game/services/seaport/PortOrderService.h"
#include "game/services/seaport/SeaportService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Quillon;

// Every test writes the tables with Cards first and calls LoadSave after it, and only then uses
// Ports or Seaport, which dereference the loaded records without a check.
class SeaportTest : public EconTest {
protected:
    // Card A has three parts that it needs to be collected, B none; C is for the third map, D waits for mission 7.
    void Cards() {
        Sheet("ConfigPortOrder", "ID\tRarity\tContractPiece\tLoadTime\tRewardCoin\tUnlockAtMap\tDependencyMissionID\t"
                                 "NeedPartToCollect\n"
                                 "A\t2\t3\t600\t1;3\t1\t0\ttrue\n"
                                 "B\t1\t0\t300\t1;2\t1\t0\tfalse\n"
                                 "C\t3\t2\t900\t2;4\t3\t0\tfalse\n"
                                 "D\t1\t1\t300\t1;2\t1\t7\tfalse\n");
        // A has three rows, which is where its top level of 3 comes from. C and D have none, as
        // the tests ask only for their parts.
        Sheet("ConfigPortOrderUpgrade", "ID\tPortOrderID\tLevel\tCoinMultiplier\tGoldMultiplier\tExp\n"
                                        "1\tA\t1\t1\t1\t10\n"
                                        "2\tA\t2\t1.5\t1.2\t20\n"
                                        "3\tA\t3\t2\t1.4\t30\n"
                                        "4\tB\t1\t1\t1\t5\n");
        // A card's needs are the sums over its rows: for A, 10 + 20 product, 2 + 0 food and 0 + 3
        // water.
        Sheet("ConfigPortOrderStage", "ID\tPortOrderID\tRequireProduct\tRequireFood\tRequireWater\n"
                                      "1\tA\t10\t2\t0\n"
                                      "2\tA\t20\t0\t3\n"
                                      "3\tB\t5\t1\t1\n");
        Sheet("ConfigSeaportPortStorage", "ID\tProduct\tFood\tWater\n1\t200\t100\t80\n");
    }

    static PortOrderData& Ports() { return *UserData::PortOrderData.Value(); }
    static SeaportData& Seaport() { return *UserData::SeaportData.Value(); }
};

TEST_F(SeaportTest, ACardIsCollectedWithItsPartsAndLevelledByItsRows) {
    Cards();
    LoadSave();
    auto& ports = Ports();

    // The two checks below follow nothing more than this question: B already has an entry, empty
    // because it has no parts, and the stored text holds it too.
    EXPECT_TRUE(ports.CanCollect("B")) << "a card without parts";
    EXPECT_TRUE(ports.OwnerPart.contains("B"));
    EXPECT_NE(Stored("PortOrderData").find("\"B\":{}"), std::string::npos) << "the counters are saved at once";

    EXPECT_FALSE(ports.CanCollect("A"));
    for (int part = 0; part < 3; ++part)
        ports.CollectPart("A", part, 1);
    // A second part 0 makes the counts 2, 1, 1, so collecting has to take one of each and leave 1,
    // 0, 0 rather than clear them.
    ports.CollectPart("A", 0, 1);
    ASSERT_TRUE(ports.CanCollect("A"));
    ports.Collect("A", 1);
    EXPECT_EQ(ports.OwnerPart.at("A"), (OrderedMap<int, int>{{0, 1}, {1, 0}, {2, 0}})) << "one of each part used";
    EXPECT_FALSE(ports.EnoughPiece("A"));
    ports.Collect("B", 1);
    EXPECT_TRUE(ports.OwnerPart.at("B").empty());

    // This reference is kept across the upgrade below and read again after it, so Upgrade has to
    // change the card object in place and not put a new one in the map.
    const auto& card = *ports.PortOrders().at("A");
    EXPECT_EQ(card.MaxLevel(), 3);
    EXPECT_EQ(card.RequireProduct(), 30);
    EXPECT_EQ(card.RequireFood(), 2);
    EXPECT_EQ(card.RequireWater(), 3);
    EXPECT_EQ(card.RewardExp(), 10);
    EXPECT_EQ(card.CurrentPiece(), 1);

    // Part 0 is still there from the spare, so parts 1 and 2 complete the set. The upgrade then
    // uses one of each and leaves no piece.
    ports.CollectPart("A", 1, 1);
    ports.CollectPart("A", 2, 1);
    ASSERT_TRUE(ports.EnoughPiece("A"));
    ports.Upgrade("A", 2);
    EXPECT_EQ(ports.Owner.at("A"), 2);
    EXPECT_FLOAT_EQ(card.CoinMultiplier(), 1.5f);
    EXPECT_EQ(card.CurrentPiece(), 0);

    // A level without a row keeps what the last one gave.
    auto wrapper = ports.PortOrders().at("A");
    // The level itself is taken as given, but the reward stays at 20 from the level 2 row. It does
    // not jump to the 30 of the last row, level 3.
    wrapper->UpdateData(9);
    EXPECT_EQ(wrapper->Level(), 9);
    EXPECT_EQ(wrapper->RewardExp(), 20);
}

TEST_F(SeaportTest, RewardsDropOnlyPartsOfCardsWhoseMapAndMissionAreReached) {
    Cards();
    LoadSave();
    UserData::MapData.Value()->Owner.insert_or_assign("m1", UserMapData{1, 0, 0, {}});
    auto& service = PortOrderService::Instance();
    using Parts = std::vector<std::pair<std::string, int>>;

    // B is open on this map too, yet it yields no pair because it has no parts. A's three parts
    // are numbered from 0.
    EXPECT_EQ(service.GetPortCardsCanDrop(), (Parts{{"A", 0}, {"A", 1}, {"A", 2}}));

    // Completing the same mission twice must leave a single entry in the list.
    SeaportService::Instance().SaveSeaportMissionComplete(7);
    SeaportService::Instance().SaveSeaportMissionComplete(7);
    EXPECT_EQ(Seaport().MissionsCompleted, std::vector<int>{7});
    UserData::MapData.Value()->Owner.insert_or_assign("m3", UserMapData{3, 0, 0, {}});
    // The pairs come in the order of the table, and for a card in the order of its parts: C adds
    // two and D one.
    EXPECT_EQ(service.GetPortCardsCanDrop(), (Parts{{"A", 0}, {"A", 1}, {"A", 2}, {"C", 0}, {"C", 1}, {"D", 0}}));

    // Two of part 1 arrive at once, and part 0 gets a counter at zero, so the record covers all
    // the card's parts.
    service.CollectPart(ConfigPortOrder::Instance().Index().at("C"), 1, 2);
    EXPECT_EQ(Ports().OwnerPart.at("C"), (OrderedMap<int, int>{{0, 0}, {1, 2}}));
}

TEST_F(SeaportTest, RewardedFoodAndWaterFillTheStorageUpToItsCapacity) {
    Cards();
    LoadSave();
    auto& seaport = SeaportService::Instance();
    int changes = 0;
    auto heard = seaport.UpdateResourceInStorageCommand.Subscribe([&] { ++changes; });
    // 95 + 50 would be 145, so the first call is held to the table's 100. The second finds no room
    // and must not fire the command again.
    Seaport().CurrentFood = 95;

    seaport.UpdateFoodInSeaportStorage(50);
    EXPECT_EQ(Seaport().CurrentFood, 100);
    seaport.UpdateFoodInSeaportStorage(50);
    EXPECT_EQ(changes, 1) << "a full storage lets the surplus go";
    seaport.UpdateWaterInSeaportStorage(30);
    EXPECT_EQ(Seaport().CurrentWater, 30);
    EXPECT_EQ(changes, 2);
}

TEST_F(SeaportTest, TimeTravelShortensTheBuildAndTheChosenPortOrdersBatch) {
    Cards();
    LoadSave();
    auto& seaport = SeaportService::Instance();
    int checks = 0;
    auto heard = seaport.UpdateCooldownTimeCommand.Subscribe([&] { ++checks; });

    // The stored time is in ticks and the skip in minutes: 30 - 20 leaves 10, and a further 20
    // would go below zero, so it stops at 0.
    Seaport().TriggerBuildTime = 30 * ticks::PerMinute;
    seaport.SkipByTimeTravel(20);
    EXPECT_EQ(Seaport().TriggerBuildTime, 10 * ticks::PerMinute);
    seaport.SkipByTimeTravel(20);
    EXPECT_EQ(Seaport().TriggerBuildTime, 0) << "never before the start of time";
    EXPECT_EQ(checks, 0) << "no port order is chosen";

    // Once the seaport is built only the running batch of the chosen order is shortened.
    Seaport().BuildSeaportComplete = true;
    // A skip of three minutes would bring 5 ticks down to 0, so the value staying at 5 shows that
    // the build time is no longer touched.
    Seaport().TriggerBuildTime = 5;
    auto order = std::make_shared<PortOrder>();
    order->WaitToBuildTime = 600;
    // The empty order in front makes index 1 matter: the skip has to go to the chosen order, not
    // to the first.
    Seaport().Orders = {std::make_shared<PortOrder>(), order};
    Seaport().OrderIndex = 1;
    seaport.SkipByTimeTravel(3);
    EXPECT_EQ(Seaport().TriggerBuildTime, 5);
    // Three minutes are booked as 180 seconds of bonus, well within the batch's 600.
    EXPECT_EQ(order->BonusTimeBySkipAds, 180);
    EXPECT_EQ(checks, 1);
}

TEST_F(SeaportTest, TheStoredCapacitiesFollowTheTableAndADamagedCardRecordIsMended) {
    Cards();
    LoadSave();
    Seaport().CurrentFood = 10;
    // Adding one unit gets the record stored, so its text can be checked, and makes the 11 that is
    // expected after the reload.
    SeaportService::Instance().UpdateFoodInSeaportStorage(1);
    EXPECT_NE(Stored("SeaportData").find("\"MaxProduct\":200,\"MaxFood\":100,\"MaxWater\":80"), std::string::npos);
    EXPECT_NE(Stored("SeaportData").find("\"CooldownTimeToCreateOrder\":-1"), std::string::npos);

    // The capacities change in an update; a stored card has lost its row and a part beyond its count.
    Sheet("ConfigSeaportPortStorage", "ID\tProduct\tFood\tWater\n1\t300\t150\t90\n");
    // Level 7 is above A's three rows, Gone is in no table, and part 5 lies outside A's parts 0 to
    // 2.
    Ports().Owner.insert_or_assign("A", 7);
    Ports().Owner.insert_or_assign("Gone", 1);
    Ports().OwnerPart.insert_or_assign("A", OrderedMap<int, int>{{0, 1}, {5, 2}});
    // The edits above go straight into the maps, past the methods that save, so Raise has to
    // follow them before the next run begins.
    UserData::PortOrderData.Raise();
    Seaport().OrderIndex = 2;
    UserData::SeaportData.Raise();
    NextRun();
    LoadSave();

    EXPECT_EQ(Seaport().MaxProduct(), 300) << "the stored 200 is not read back";
    EXPECT_EQ(Seaport().CurrentFood, 11);
    EXPECT_EQ(Seaport().OrderIndex, -1) << "no order 2 is on offer: mended as the save was read";
    // False means that nothing was left to mend: reading the save had already done it.
    EXPECT_FALSE(Seaport().Mend());
    // Init brings level 7 down to 3, drops Gone and part 5, keeps the one part 0 and adds the
    // absent counters at zero.
    Ports().Init();
    EXPECT_EQ(Ports().Owner, (OrderedMap<std::string, int>{{"A", 3}})) << "the level is held to the card's rows";
    EXPECT_EQ(Ports().OwnerPart.at("A"), (OrderedMap<int, int>{{0, 1}, {1, 0}, {2, 0}}));
    EXPECT_EQ(Ports().PortOrders().size(), 1u);
}
