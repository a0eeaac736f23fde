// Building the seaport phase by phase: unlocking, the build orders, the build timer across a closed game, the skips,
// the storage and its fill orders.
#include "SeaportFixture.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Step = TutorialStep;

namespace {
// Looks only at the orders on offer, not at those in delivery, and compares the full amount asked
// for, not what has arrived so far.
bool Asked(OrderBy kind, int quantity, ProductType type) {
    for (const auto& order : UserData::OrderData.Value()->Orders)
        if (order->OrderType == kind && order->ProductOrderData->MaxQuantity == quantity &&
            order->ProductOrderData->ProductType == type)
            return true;
    return false;
}
} // namespace

// Follows the whole course: unlock, build order, delivery, timed build, and a completion that has
// to be confirmed before the next phase opens. The first phase asks for 10 and takes 60 seconds,
// the second asks for 20 and takes 120.
TEST_F(SeaportFixture, TwoPhasesAreBuiltWhileTheGameIsClosedAndTheLastGrantsTheBarrowACardAndOffers) {
    Tables();
    Begin();
    auto& seaport = Service();
    auto& tutorial = TutorialManager::Instance();
    EXPECT_EQ(seaport.GetCurrentState(), SeaportService::SeaportState::None) << "the dock machine is not owned";

    UserData::MachineData.Value()->Owner.push_back("dock");
    // The machine is added straight to the list, so the unlock is checked by hand. It starts the
    // count to the first build order, which is why the scene runs for just over a second next.
    seaport.CheckUnlock();
    EXPECT_TRUE(seaport.IsUnlock.Value());
    EXPECT_TRUE(tutorial.IsTriggeredTutorial(Step::SeaportIntroduce1));
    Run(1.1);
    EXPECT_TRUE(Asked(OrderBy::BuildSeaport, 10, ProductType::Product_3)) << "asked for a second after the unlock";
    EXPECT_LE(Seaport().CooldownTimeToCreateOrder, 0);

    Deliver(OrderBy::BuildSeaport);
    EXPECT_EQ(Seaport().NextCurrentPhaseToUnlock, 1);
    EXPECT_TRUE(tutorial.IsTriggeredTutorial(Step::SeaportCompleteFirstOrder1));
    EXPECT_LE(Seaport().CooldownTimeToCreateOrder, 0) << "nothing more is asked for until the phase is built";
    ASSERT_TRUE(seaport.CanBuildSeaport());
    // The step points at the marker; a build started from elsewhere ends it and the step after it.
    tutorial.CheckStartWaitingTutorial();
    tutorial.CheckStartWaitingTutorial();
    tutorial.CompleteCurrentTutorial(); // the introduction, queued at the unlock
    tutorial.CheckStartWaitingTutorial();
    ASSERT_EQ(tutorial.CurrentStep(), Step::SeaportCompleteFirstOrder1);
    // The build has to begin while the marker step is the current one, as this is the case where
    // the player gets ahead of the tutorial.
    seaport.BuildSeaport(Phase(0), {});
    EXPECT_TRUE(tutorial.IsPassTutorial(Step::SeaportCompleteFirstOrder1));
    EXPECT_TRUE(tutorial.IsPassTutorial(Step::SeaportCompleteFirstOrder2));
    EXPECT_EQ(seaport.GetCurrentState(), SeaportService::SeaportState::Building);
    Run(0.6);
    EXPECT_EQ(seaport.CooldownBuildTime.Value(), 59);

    // Closed for two minutes: the phase ends at the first check of the next start.
    NextRun();
    Advance(120);
    // No run follows, so the finished phase must be found within the map start itself. The 120
    // seconds closed are twice what the phase needs.
    Begin();
    EXPECT_TRUE(Service().IsBuildSeaportComplete());
    EXPECT_EQ(Service().CooldownBuildTime.Value(), 0);
    EXPECT_TRUE(TutorialManager::Instance().IsTriggeredTutorial(Step::SeaportCompleteFirstBuild1));

    int finished = 0;
    auto heard = Service().BuildSeaportFinishCommand.Subscribe([&] { ++finished; });
    // The end of the timer only makes the phase ready, and this call moves the seaport on. The
    // second call names a phase that is no longer the current one and must not advance the counter
    // or raise the command again.
    Service().BuildSeaportComplete(Phase(0), {});
    Service().BuildSeaportComplete(Phase(0), {});
    EXPECT_EQ(finished, 1) << "a phase is completed once";
    EXPECT_EQ(Seaport().CurrentPhaseToUnlock, 1);
    EXPECT_EQ(Seaport().UnlockToPhaseId, 2) << "the next phase needs no machine";
    Run(1.1);
    Deliver(OrderBy::BuildSeaport);
    Service().BuildSeaport(Phase(1), {});
    // Two minutes are exactly the 120 seconds of the second phase, so a skip that counted even
    // slightly less would leave it unfinished.
    Service().SkipByTimeTravel(2);
    Run(0.6);
    ASSERT_TRUE(Service().IsBuildSeaportComplete()) << "two minutes of time travel cover the phase";
    Service().BuildSeaportComplete(Phase(1), {});

    EXPECT_EQ(Service().GetCurrentState(), SeaportService::SeaportState::Complete);
    EXPECT_EQ(UserData::VehicleData.Value()->Owner.at(SeaportService::SeaportVehicleId), 1);
    EXPECT_EQ(Cards().Owner, (OrderedMap<std::string, int>{{"Ship", 1}}));
    EXPECT_EQ(Seaport().Orders.size(), 3u);
    EXPECT_FLOAT_EQ(Seaport().CooldownTimeToCreateOrder, 30);
    // The unlock check runs again at every map start, so the grants of a complete seaport must not
    // be repeated by it.
    Service().CheckUnlock();
    EXPECT_EQ(UserData::VehicleData.Value()->Owner.at(SeaportService::SeaportVehicleId), 1) << "granted once";
}

TEST_F(SeaportFixture, ACancelledBuildOrderIsAskedForAgainAndAFiveMinuteSkipEndsAShortBuild) {
    Tables();
    Begin();
    UserData::MachineData.Value()->Owner.push_back("dock");
    auto& seaport = Service();
    seaport.CheckUnlock();
    Run(1.1);
    auto order = Orders().Orders.front();
    OrderService::Instance().CancelOrder(order);
    // The test takes the cancelled order off the list itself, so that ClearOrder finds no build
    // order there and starts the 30 second wait for a new one.
    std::erase(Orders().Orders, order);
    seaport.ClearOrder();
    EXPECT_FLOAT_EQ(Seaport().CooldownTimeToCreateOrder, 30);
    // Ten whole seconds are counted and the half only makes sure that the tenth is reached, so 30
    // becomes 20.
    Run(10.5);
    EXPECT_FLOAT_EQ(Seaport().CooldownTimeToCreateOrder, 20);

    // The count goes on from the saved seconds at the next start.
    NextRun();
    Begin();
    // Just over the 20 seconds that were saved. A count begun anew at 30 would not have asked yet.
    Run(20.5);
    EXPECT_TRUE(Asked(OrderBy::BuildSeaport, 10, ProductType::Product_3));

    Deliver(OrderBy::BuildSeaport);
    Service().BuildSeaport(Phase(0), {});
    int done = 0;
    // Five minutes are far more than the 60 seconds of the phase. The callback runs at once, but
    // the phase counts as built only after the periodic check.
    Service().Skip5MinsWhenBuildSeaport([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Service().IsBuildSeaportComplete()) << "seen at the next check";
    Run(0.6);
    EXPECT_TRUE(Service().IsBuildSeaportComplete());
}

TEST_F(SeaportFixture, ADeliveredBuildOrderStillPaysForItsPhaseAfterARestart) {
    Tables();
    Begin();
    UserData::MachineData.Value()->Owner.push_back("dock");
    Service().CheckUnlock();
    Run(1.1);
    Deliver(OrderBy::BuildSeaport);
    // Counted and compared rather than expected to be zero, so the test holds whether or not a
    // build order is listed at this point.
    auto buildOrders = [] {
        return std::count_if(Orders().Orders.begin(), Orders().Orders.end(),
                             [](const auto& order) { return order->OrderType == OrderBy::BuildSeaport; });
    };
    const auto asked = buildOrders();

    NextRun();
    Advance(3600);
    Begin();
    // Longer than the 30 second wait between build orders, so a phase wrongly taken as unpaid
    // would have been asked for again by now.
    Run(40);
    EXPECT_TRUE(Service().CanBuildSeaport());
    EXPECT_EQ(buildOrders(), asked) << "the phase is not asked for again";
    EXPECT_EQ(Service().GetCurrentState(), SeaportService::SeaportState::ReadyToBuild);
}

TEST_F(SeaportFixture, TheStorageAsksToBeFilledWithTheBestJuiceOnHandAndCountsWhatArrives) {
    Tables();
    Built();
    auto& seaport = Service();
    // Raw grapes on hand never count: the order asks for at least the first juice, and for at least one.
    struct Case {
        ProductType best;
        int onHand;
        int asked;
    };
    // The storage has room for 10, so 4 of the best juice are asked for in full and 30 are cut to
    // 10. With none on hand the order still asks for one Product_3.
    for (const Case& c : {Case{ProductType::Product_5, 4, 4}, Case{ProductType::Product_3, 0, 1},
                          Case{ProductType::Product_4, 30, 10}}) {
        world->goods.clear();
        world->Stock(ProductType::Product_1, 50);
        world->Stock(ProductType::Product_3, 2);
        world->Stock(c.best, c.onHand);
        // The goods are a list with one entry per piece. The 50 raw grapes come first, so cutting
        // it to 50 drops the two Product_3 added after them and leaves no juice.
        if (c.onHand == 0) world->goods.resize(50);
        // Emptied for each case, so that an order from the case before cannot answer for this one.
        Orders().Orders.clear();
        Seaport().CurrentProduct = 90;
        Seaport().CooldownTimeToCreateOrder = -1;
        seaport.CheckFillFullStorage();
        EXPECT_TRUE(Asked(OrderBy::BuildPortOrder, c.asked, c.best)) << static_cast<int>(c.best);
    }

    // Between two maps there is no warehouse to look at.
    WorldPort::Install(nullptr);
    Orders().Orders.clear();
    seaport.CheckFillFullStorage();
    EXPECT_TRUE(Asked(OrderBy::BuildPortOrder, 1, ProductType::Product_3));

    // The fill order being delivered counts every product that arrives, even once the storage is full.
    Seaport().CurrentProduct = 98;
    OrderService::Instance().AcceptOrder(Orders().Orders.front());
    // The pointer is kept so that the order's count can still be read once it has left the
    // delivery list.
    auto filling = Orders().OrdersInDelivery.front();
    seaport.UpdateProductInSeaportStorage(5);
    // 98 and 5 would make 103, and the storage stops at 100. The order still counts all 5,
    // otherwise a full storage would keep it from ever being completed.
    EXPECT_EQ(Seaport().CurrentProduct, 100);
    EXPECT_EQ(filling->ProductOrderData->Quantity, 5);
    seaport.UpdateProductInSeaportStorage(5);
    EXPECT_TRUE(Orders().OrdersInDelivery.empty()) << "complete at its quantity";
}
