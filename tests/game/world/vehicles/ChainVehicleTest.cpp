// Chain vehicles on their roads: a trip from pick-up to drop and home, a drop stop that fills up on the way, the
// look-ahead that holds a vehicle behind another, and the drivers who doze off.
#include "VehicleTestSupport.h"

#include "game/common/ObjectPoolManager.h"
#include "game/world/map/MapWorldPort.h"
#include "game/world/stores/SubStore.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"

#include <glm/gtx/norm.hpp>

using namespace Quillon;

namespace {
// Tells whether any recorded position came within 1.2 of the point, without regard to order.
// Positions are sampled tick by tick, so the radius has to bridge the gap between two samples. It
// must also stay under half the distance of neighbouring points: (0, 0, 10) and (0, 0, 14) are 4
// apart, so one sample cannot count for both.
bool Passed(const std::vector<glm::vec3>& track, const glm::vec3& point) {
    return std::any_of(track.begin(), track.end(), [&](const glm::vec3& p) { return glm::distance(p, point) < 1.2f; });
}
} // namespace

TEST_F(VehicleWorldTest, AWagonCartsGrapesAlongItsRoadsAndComesHomeWithNothingReserved) {
    // Ownership is set before the map starts, as the map creates its vehicles from it.
    Own("Wagon");
    Map& map = StartMap();
    auto* wagon = Vehicle(map, "Wagon");
    ASSERT_NE(wagon, nullptr);
    Ref<ISubStorage> collect = Sub(map, "GrapeCollectArea");
    Ref<ISubStorage> bay0 = Sub(map, "RawWarehouse", 0);
    Fill(map, collect, 3);

    std::vector<glm::vec3> track;
    const bool delivered = RunUntil(
        [&] {
            // The condition doubles as the recorder: each time it is asked, it notes where the
            // wagon is.
            track.push_back(wagon->GetPosition());
            // Both halves are needed. The count alone would stop the run while the wagon is still
            // on its way home, and the state alone could already hold before it has set out.
            return bay0->TotalProducts() == 3 && wagon->State() == VehicleInProductionChain::STATE::Wating;
        },
        20);
    ASSERT_TRUE(delivered) << "state " << static_cast<int>(wagon->State()) << ", bay " << bay0->TotalProducts();
    // Into the collect area and out by its roads, then into the first bay and out by its own.
    EXPECT_TRUE(Passed(track, {0, 0, 10}));
    EXPECT_TRUE(Passed(track, {0, 0, 14}));
    EXPECT_TRUE(Passed(track, {10, 0, 10}));
    EXPECT_TRUE(Passed(track, {10, 0, 14}));
    EXPECT_TRUE(collect->IsEmpty());
    EXPECT_TRUE(wagon->CurrentProducts().empty());
    // A flag left standing on either end would keep that sub-store reserved after the trip.
    EXPECT_FALSE(collect->GetOutputIsUsing() || bay0->GetInputIsUsing());
    EXPECT_FALSE(wagon->GetBeginSubStore() || wagon->GetDestinationSubStore());
    EXPECT_LT(glm::distance(wagon->GetPosition(), map.GetPoints(8)->Position()), 0.5f) << "home again";
}

namespace {
class SmallRawWarehouseTest : public VehicleWorldTest {
protected:
    // Set in the constructor, which runs before SetUp, so the value is there when the fixture
    // builds its world. A capacity of 10 gives each bay 5 places, as the first test below asserts.
    SmallRawWarehouseTest() { rawCapacity = "10"; }
};
} // namespace

// The first bay fills while the barrow is on its way: it gives that stop back, drives on to the second bay from where
// it stands, and leaves no reservation behind.
TEST_F(SmallRawWarehouseTest, ABarrowWhoseDropStopFillsOnTheWayGivesItBackAndDropsAtTheNext) {
    Own("Barrow");
    Map& map = StartMap();
    auto* barrow = Vehicle(map, "Barrow");
    ASSERT_NE(barrow, nullptr);
    Ref<ISubStorage> juice = Sub(map, "JuiceWarehouse");
    Ref<ISubStorage> bay0 = Sub(map, "RawWarehouse", 0);
    Ref<ISubStorage> bay1 = Sub(map, "RawWarehouse", 1);
    ASSERT_EQ(bay0->MaxProducts(), 5);
    Fill(map, juice, 2, ProductType::Product_3);

    // In this state the barrow has its juice aboard and the first bay reserved, but has not
    // dropped anything: the moment at which the bay can fill under it.
    ASSERT_TRUE(RunUntil([&] { return barrow->State() == VehicleInProductionChain::STATE::GoUnload; }, 10));
    ASSERT_TRUE(barrow->GetDestinationSubStore() == bay0);
    // Puts the products in by hand, past the barrow's reservation, and takes all 5 places.
    Fill(map, bay0, 5);

    ASSERT_TRUE(RunUntil([&] { return barrow->State() == VehicleInProductionChain::STATE::Wating; }, 20));
    // The whole load of 2 lands in the second bay, and the first still holds exactly its 5, so
    // nothing was pushed into a full bay.
    EXPECT_EQ(bay1->TotalProducts(), 2);
    EXPECT_EQ(bay0->TotalProducts(), 5);
    // The first bay's flag matters most here: it was set when the barrow chose that stop and has
    // to be cleared although no drop took place there.
    EXPECT_FALSE(bay0->GetInputIsUsing() || bay1->GetInputIsUsing() || juice->GetOutputIsUsing());
    EXPECT_TRUE(barrow->CurrentProducts().empty());
}

// With nowhere to drop, the load goes home and waits there; once room appears it is brought.
TEST_F(SmallRawWarehouseTest, ALoadWithNowhereToGoWaitsAtHomeUntilThereIsRoom) {
    Own("Barrow");
    Map& map = StartMap();
    auto* barrow = Vehicle(map, "Barrow");
    Ref<ISubStorage> juice = Sub(map, "JuiceWarehouse");
    Ref<ISubStorage> bay0 = Sub(map, "RawWarehouse", 0);
    Ref<ISubStorage> bay1 = Sub(map, "RawWarehouse", 1);
    // Both bays are full before there is any juice to fetch, so at no time does the barrow have a
    // place to drop.
    Fill(map, bay0, 5);
    Fill(map, bay1, 5);
    Fill(map, juice, 2, ProductType::Product_3);

    // 100 ticks of 0.05 make 5 seconds, time to fetch the load and come home with it.
    Frames(100, 0.05f);
    EXPECT_EQ(barrow->State(), VehicleInProductionChain::STATE::Wating);
    EXPECT_EQ(barrow->CurrentProducts().size(), 2u);
    // While it waits with its load aboard, the barrow holds no reservation, so neither the source
    // nor the bays are blocked for others.
    EXPECT_FALSE(juice->GetOutputIsUsing() || bay0->GetInputIsUsing() || bay1->GetInputIsUsing());

    auto* bay = dynamic_cast<SubStore*>(bay1.Get());
    ASSERT_NE(bay, nullptr);
    // Room appears with no call to the barrow; it has to notice this by itself and leave with the
    // load it already carries.
    bay->ForceClearProducts();
    ASSERT_TRUE(RunUntil([&] { return bay1->TotalProducts() == 2; }, 20));
}

TEST_F(VehicleWorldTest, CargoSurvivesARestartAndUnknownKindsAreSkipped) {
    Own("Barrow");
    SaveProductData good{ProductType::Product_3, "Kind_Test", false, 4, 1.5f};
    SaveProductData gone{ProductType::Product_3, "Kind_Gone", false, 9, 1};
    EnsureSave();
    // The unknown kind stands between two good ones, so the test also shows that loading goes on
    // after the entry it skips: three saved, two restored.
    UserData::InGameData.Value()->Vehicles.insert_or_assign(Map::SaveKey("Barrow", 0), std::vector{good, gone, good});
    Map& map = StartMap();
    auto* barrow = Vehicle(map, "Barrow");
    ASSERT_NE(barrow, nullptr);
    ASSERT_EQ(barrow->CurrentProducts().size(), 2u);
    EXPECT_EQ(barrow->CurrentProducts()[0]->CoinValue(), 4);
    map.SaveData(true);
    ASSERT_TRUE(UserData::InGameData.Value()->Vehicles.contains(Map::SaveKey("Barrow", 0)));
    // Saving writes what the vehicle carries, so the skipped product is gone from the save as
    // well.
    EXPECT_EQ(UserData::InGameData.Value()->Vehicles.at(Map::SaveKey("Barrow", 0)).size(), 2u);
}

// Sleeping drivers

namespace {
class SleepyWagonTest : public VehicleWorldTest {
protected:
    // A working time of 1.5 seconds, set before SetUp, lets the drivers tire within their first
    // trips.
    SleepyWagonTest() { awakeTime = "1.5"; }
};
} // namespace

TEST_F(SleepyWagonTest, ATiredDriverFinishesHisLoadSleepsAtHomeAndATapWakesEveryGrapeWagon) {
    Own("RawGrapeWapon", 2);
    Map& map = StartMap();
    auto* first = Vehicle<SleepVehicleInProductionChain>(map, "RawGrapeWapon", 0);
    auto* second = Vehicle<SleepVehicleInProductionChain>(map, "RawGrapeWapon", 1);
    ASSERT_TRUE(first && second);
    Ref<ISubStorage> collect = Sub(map, "GrapeCollectArea");
    Ref<ISubStorage> bay0 = Sub(map, "RawWarehouse", 0);
    int announced = 0;
    // Subscribed before any time has passed, so no announcement is missed.
    map.SleepCommand.Subscribe(map, [&](const auto&) { ++announced; });
    Fill(map, collect, 3);

    // Waits for both: the wagon with the load falls asleep only after it has brought the grapes
    // and come home.
    ASSERT_TRUE(RunUntil([&] { return first->IsSleeping() && second->IsSleeping(); }, 20));
    EXPECT_EQ(bay0->TotalProducts(), 3) << "the load taken before the time ran out is brought";
    EXPECT_EQ(first->State(), VehicleInProductionChain::STATE::Wating);
    EXPECT_EQ(map.SleepVehiclesInProductionChain().size(), 2u);
    // One announcement for each driver, not one for each tick spent asleep.
    EXPECT_EQ(announced, 2);

    // Asleep, grapes wait.
    Fill(map, collect, 2);
    // 40 ticks of 0.05 are 2 seconds, in which an awake wagon would have set out for the grapes.
    Frames(40, 0.05f);
    EXPECT_EQ(collect->TotalProducts(), 2);
    EXPECT_TRUE(first->CanClick());

    // Only the first wagon is tapped, yet both wake and the map's list of sleepers empties.
    first->Click();
    EXPECT_FALSE(first->IsSleeping() || second->IsSleeping());
    EXPECT_TRUE(map.SleepVehiclesInProductionChain().empty());
    // Waking gives back the full working time, not a remainder.
    EXPECT_FLOAT_EQ(first->RemainTimeToSleep(), 1.5f);
    ASSERT_TRUE(RunUntil([&] { return collect->IsEmpty(); }, 10));
}

TEST_F(SleepyWagonTest, SavedWorkingTimeComesBackAndARunOutTimeSleepsAtOnce) {
    Own("RawGrapeWapon", 2);
    EnsureSave();
    // Seeds the save before the map reads it: one wagon has 1.25 seconds left, the other none.
    UserData::InGameData.Value()->RawGrapeWapons.insert_or_assign(Map::SaveKey("RawGrapeWapon", 0), 1.25f);
    UserData::InGameData.Value()->RawGrapeWapons.insert_or_assign(Map::SaveKey("RawGrapeWapon", 1), 0.0f);
    Map& map = StartMap(false);
    // A frame of zero length lets the wagons start up without using any working time, so the next
    // check still reads the saved 1.25.
    Frames(1, 0.0f);
    auto* first = Vehicle<SleepVehicleInProductionChain>(map, "RawGrapeWapon", 0);
    auto* second = Vehicle<SleepVehicleInProductionChain>(map, "RawGrapeWapon", 1);
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->RemainTimeToSleep(), 1.25f, 1e-5f);
    // This tick takes the first wagon from 1.25 to 1.24 and leaves it awake, while the second has
    // nothing left and sleeps at once. The save below must hold the 1.24.
    Frames(1, 0.01f);
    EXPECT_FALSE(first->IsSleeping());
    EXPECT_TRUE(second->IsSleeping());
    map.SaveData(true);
    EXPECT_NEAR(UserData::InGameData.Value()->RawGrapeWapons.at(Map::SaveKey("RawGrapeWapon", 0)), 1.24f, 1e-4f);
}

// The pause at the end of the stop is dropped: the wagon drives home with its load and brings it from there.
TEST_F(VehicleWorldTest, ForceBackWhileLoadingReleasesTheStopAndGoesHomeWithTheLoad) {
    Own("Wagon");
    Map& map = StartMap();
    auto* wagon = Vehicle(map, "Wagon");
    Ref<ISubStorage> collect = Sub(map, "GrapeCollectArea");
    Ref<ISubStorage> bay0 = Sub(map, "RawWarehouse", 0);
    Fill(map, collect, 2);
    // Stops as soon as the grapes are aboard, while the wagon is still at its stop and the collect
    // area still reserved.
    ASSERT_TRUE(RunUntil([&] { return wagon->CurrentProducts().size() == 2; }, 10));

    wagon->ForceBack();
    EXPECT_EQ(wagon->State(), VehicleInProductionChain::STATE::BackHome);
    // Released within ForceBack itself, as no tick has run since the call.
    EXPECT_FALSE(collect->GetOutputIsUsing());
    // Half a second of ticks gives a pause that was still running the chance to change the state.
    Frames(10, 0.05f);
    EXPECT_EQ(wagon->State(), VehicleInProductionChain::STATE::BackHome) << "the dropped pause never switches it";
    ASSERT_TRUE(RunUntil([&] { return bay0->TotalProducts() == 2; }, 20));
}

// The world's side of two things the services ask for: a wagon just bought shown further along its road, and the coin
// shower at the place of an earning.
TEST_F(VehicleWorldTest, AWagonJustBoughtJumpsAlongItsRoadAndAnEarningShowersCoins) {
    Own("RawGrapeWapon", 1);
    assets->Write("Prefabs/VFX/Eff_Coin.xml", R"(<Node name="Eff_Coin"><ParticleSystem PlayOnAwake="false"/></Node>)");
    // The coin effect is taken from a pool, so one has to be in the scene before it is asked for.
    scene->CreateNode("Pool").AddComponent<ObjectPoolManager>();
    Map& map = StartMap();
    auto* wagon = Vehicle(map, "RawGrapeWapon");
    ASSERT_NE(wagon, nullptr);
    MapWorldPort port;

    EXPECT_FALSE(port.PresentVehicle("NoSuchVehicle", 0.6f, {}));
    // On its way to the grapes.
    Fill(map, Sub(map, "GrapeCollectArea"), 2);
    // Gets the wagon moving, since the jump goes along the road it is travelling.
    Frames(4, 0.05f);
    int placed = 0;
    const glm::vec3 before = wagon->GetPosition();
    ASSERT_TRUE(port.PresentVehicle("RawGrapeWapon", 0.6f, [&] { ++placed; }));
    // The callback is held back past these two frames and must then come exactly once within the
    // next three.
    Frames(2, 0.01f);
    EXPECT_EQ(placed, 0) << "the trails come back on two frames after the jump";
    Frames(3, 0.01f);
    EXPECT_EQ(placed, 1);
    // Five frames of 0.01 make 0.05 seconds; covering 0.5 by driving alone would take 10 units a
    // second, so the distance comes from the jump.
    EXPECT_GT(glm::distance(wagon->GetPosition(), before), 0.5f) << "the wagon jumped on";

    port.PlayCoinEffect({3, 1, 2});
    Node* shower = nullptr;
    for (Node* node : scene->Roots())
        if (node->Name() == "Eff_Coin(Clone)" || node->Name() == "Eff_Coin") shower = node;
    ASSERT_NE(shower, nullptr);
    EXPECT_TRUE(shower->ActiveSelf());
    EXPECT_EQ(shower->Position(), glm::vec3(3, 1, 2));
}
