// The port orders of a finished seaport: drawing offers, the batches of stages, loading across a closed game, the
// automatic extension of a running batch, the skips, claiming, cancelling, refreshing and the express expiry.
#include "SeaportFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace Quillon;

// Each of the first three stages of Ship takes 10 product, 5 food and 270 seconds, and the last
// takes 5 product and 100 seconds.
TEST_F(SeaportFixture, ABatchJoinsTheStagesTheStorageCoversButNeverTheLast) {
    Tables();
    Built();
    auto order = Offer(0);
    struct Case {
        int stage;
        int product;
        int food;
        PortOrderBatch batch;
    };
    // From stage 0, 25 product cover two stages but not the 30 of a third, so the batch is 20
    // product, 10 food and 540 seconds. From stage 2 a full storage still gives one stage, because
    // the last never joins. An empty storage gives the needs of the next stage, so the result is a
    // requirement and no proof that it can be paid.
    for (const Case& c : {Case{0, 25, 20, {20, 10, 0, 540, 2}}, Case{3, 25, 20, {5, 0, 0, 100, 4}},
                          Case{2, 100, 100, {10, 5, 0, 270, 3}}, Case{0, 0, 0, {10, 5, 0, 270, 1}}}) {
        order->CurrentStage = c.stage;
        Stock(c.product, c.food);
        PortOrderBatch got = Service().GetRequireResouceBuildStage(order);
        EXPECT_EQ(got.Product, c.batch.Product) << c.stage;
        EXPECT_EQ(got.Food, c.batch.Food) << c.stage;
        EXPECT_EQ(got.Water, c.batch.Water) << c.stage;
        EXPECT_EQ(got.Seconds, c.batch.Seconds) << c.stage;
        EXPECT_EQ(got.NextStage, c.batch.NextStage) << c.stage;
    }
}

TEST_F(SeaportFixture, AnOrderLoadsAcrossAClosedGameAndIsPaidForOnce) {
    Tables();
    Built();
    auto& seaport = Service();
    auto order = Offer(1);
    seaport.SelectPortOrder(order);
    EXPECT_EQ(Seaport().OrderIndex, 1);
    EXPECT_FALSE(seaport.CanBuildPortOrder()) << "the storage is empty";
    // Exactly one stage's worth, so the build empties the storage and whatever joins later comes
    // from new deliveries alone.
    Stock(10, 5);
    ASSERT_TRUE(seaport.CanBuildPortOrder());
    seaport.BuildPortOrder(order, false, {});
    EXPECT_EQ(order->NextStage, 1);
    EXPECT_EQ(order->WaitToBuildTime, 270);

    // Goods arriving while it loads join the running batch: only the stages after it, never the last.
    seaport.UpdateProductInSeaportStorage(25);
    EXPECT_EQ(order->NextStage, 1) << "no food yet";
    // Stages two and three need 20 product and 10 food together. The 25 product waiting leave 5,
    // the food is used up, and three stages of 270 seconds make 810.
    seaport.UpdateFoodInSeaportStorage(10);
    EXPECT_EQ(order->NextStage, 3);
    EXPECT_EQ(order->WaitToBuildTime, 810) << "the whole extended batch";
    EXPECT_EQ(order->CurrentProduct, 30);
    EXPECT_EQ(order->CurrentFood, 15);
    EXPECT_EQ(Seaport().CurrentProduct, 5);
    EXPECT_EQ(Seaport().CurrentFood, 0);

    NextRun();
    Advance(400);
    Begin();
    // The order is fetched again because the restart reads the orders anew from the save, and the
    // old pointer would show the state before it.
    order = Offer(1);
    // 810 seconds less the 400 spent closed. The minute of time travel below then takes 60 more
    // and leaves 350.
    EXPECT_EQ(Service().CooldownBuildTime.Value(), 410);
    EXPECT_EQ(order->CurrentProduct, 30) << "nothing paid twice";
    EXPECT_EQ(Seaport().CurrentProduct, 5);
    Service().SkipByTimeTravel(1);
    EXPECT_EQ(Service().CooldownBuildTime.Value(), 350) << "time travel is seen at once";
    Advance(350);
    // The end of a batch is noticed by a timed check and not by the clock moving, so the scene has
    // to run a little after each Advance.
    Run(0.6);
    EXPECT_EQ(order->CurrentStage, 3);
    EXPECT_TRUE(order->BuildComplete);
    EXPECT_EQ(order->BuiltTime, 810);
    EXPECT_FALSE(order->Completed);

    // The last stage loads alone, and nothing joins it.
    auto& again = Service();
    again.BuildPortOrder(order, false, {});
    EXPECT_EQ(order->WaitToBuildTime, 100);
    // The last stage took the 5 product that were left, so all 40 arriving now stay in the storage
    // and the order ends at 35.
    again.UpdateProductInSeaportStorage(40);
    EXPECT_EQ(Seaport().CurrentProduct, 40);
    EXPECT_EQ(order->CurrentProduct, 35);

    UserData::Gem.Set(4);
    again.SkipByGem(order, 5);
    EXPECT_FALSE(order->Completed) << "too few gems";
    UserData::Gem.Set(10);
    again.SkipByGem(order, 5);
    EXPECT_TRUE(order->Completed);
    EXPECT_EQ(UserData::Gem.Value(), 5);
    EXPECT_EQ(again.CooldownBuildTime.Value(), 0);
    EXPECT_TRUE(again.IsBuildPortOrderComplete());

    again.ClaimPortOrderOrder(order);
    // The second claim must change nothing. The 150 Gold are the card's 100 times the 1.5 of level
    // 1, and the first claim has already cleared the choice and drawn three new offers.
    again.ClaimPortOrderOrder(order);
    EXPECT_EQ(UserData::Gold.Value(), 150) << "paid once, at the card's Gold multiplier";
    EXPECT_EQ(Seaport().BuildPortOrderCompleted, 1);
    EXPECT_EQ(Seaport().OrderIndex, -1);
    EXPECT_EQ(Seaport().Orders.size(), 3u);
    EXPECT_TRUE(again.HasPortOrderToChoose());
}

// Each batch ends while the game is closed, and the loaded order waits out one more restart before it is claimed.
TEST_F(SeaportFixture, AnOrderLoadedAcrossRestartsIsClaimedOnceWithItsStockTakenOnce) {
    Tables();
    Built();
    Service().SelectPortOrder(Offer(0));
    Stock(100, 100);
    Service().BuildPortOrder(Offer(0), false, {});
    // Begin reads the save and sets the timers up from it, and the short run lets the periodic
    // check see a batch that ended while closed.
    auto restart = [this](double closedFor) {
        NextRun();
        Advance(closedFor);
        Begin();
        Run(0.6);
    };
    // A full storage joins three stages into 810 seconds, well within the 2000 closed. The last
    // stage needs 100 and gets 200.
    restart(2000);
    ASSERT_TRUE(Offer(0)->BuildComplete);
    EXPECT_EQ(Offer(0)->CurrentStage, 3);
    Service().BuildPortOrder(Offer(0), false, {});
    restart(200);
    restart(5);
    ASSERT_TRUE(Service().IsBuildPortOrderComplete());
    // 100 product less 30 for the first batch and 5 for the last leave 65. The food loses 15 once,
    // since the last stage takes none.
    EXPECT_EQ(Seaport().CurrentProduct, 65);
    EXPECT_EQ(Seaport().CurrentFood, 85);

    Service().ClaimPortOrderOrder(Offer(0));
    EXPECT_EQ(UserData::Gold.Value(), 150);
    EXPECT_EQ(Seaport().BuildPortOrderCompleted, 1);
    EXPECT_EQ(Seaport().CurrentProduct, 65) << "the claim takes nothing";
}

TEST_F(SeaportFixture, RefreshingOrCancellingStopsTheRunningBatch) {
    Tables();
    Built();
    auto& seaport = Service();
    int finished = 0;
    int cancelled = 0;
    auto onFinish = seaport.BuildPortOrderFinishCommand.Subscribe([&] { ++finished; });
    auto onCancel = seaport.BuildPortOrderCancel.Subscribe([&] { ++cancelled; });

    auto order = Offer(0);
    seaport.SelectPortOrder(order);
    Stock(10, 5);
    seaport.BuildPortOrder(order, false, {});
    seaport.RefreshPortOrder();
    EXPECT_EQ(seaport.CooldownBuildTime.Value(), 0);
    // Enough for three stages arrives after the refresh. The local pointer still reads the
    // replaced order, so a batch wrongly extended would show in its NextStage.
    seaport.UpdateProductInSeaportStorage(50);
    seaport.UpdateFoodInSeaportStorage(50);
    EXPECT_EQ(order->NextStage, 1) << "no automatic build without an order";
    Run(1);
    EXPECT_EQ(seaport.CooldownBuildTime.Value(), 0) << "no batch timer";

    auto next = Offer(2);
    seaport.SelectPortOrder(next);
    // The 50 product and 50 food delivered above let three stages join, so 30 product go into this
    // order and 20 stay behind.
    seaport.BuildPortOrder(next, false, {});
    int done = 0;
    seaport.CancelPortOrder(next, [&] { ++done; });
    seaport.CancelPortOrder(next, [&] { ++done; });
    EXPECT_EQ(done, 1) << "an order no longer chosen is not cancelled twice";
    // The counters run over the whole test, so the refresh and both cancels together raise each
    // command just once.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(Seaport().OrderIndex, -1);
    EXPECT_EQ(Seaport().CurrentProduct, 20) << "what was moved into the order is lost";
}

TEST_F(SeaportFixture, OnlyTheFirstOfferMayBeExpressAndItExpiresOnceChosen) {
    // A chance of 1 makes the express draw certain, so the test does not depend on luck. A
    // TriggerCreateTime above zero marks an express offer.
    Tables(1);
    Built();
    auto& seaport = Service();
    std::set<std::string> customers;
    for (const auto& order : Seaport().Orders)
        customers.insert(order->NPCId);
    EXPECT_EQ(customers.size(), 3u);
    EXPECT_GT(Offer(0)->TriggerCreateTime, 0);
    EXPECT_LE(Offer(1)->TriggerCreateTime, 0);
    EXPECT_LE(Offer(2)->TriggerCreateTime, 0);
    const auto& rewards = Offer(0)->Rewards;
    ASSERT_GE(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].RewardType, RewardType::Gold);
    // 100 Gold times the card's 1.5 times the express multiplier of 2. The ordinary offers lack
    // the last factor and stay at 150.
    EXPECT_DOUBLE_EQ(rewards[0].Value, 300);
    for (const auto& reward : rewards)
        EXPECT_FLOAT_EQ(reward.Multiple, 2);
    EXPECT_DOUBLE_EQ(Offer(1)->Rewards[0].Value, 150);

    // Its choose time passed: slot 0 alone is drawn again, for a customer not already served.
    auto kept = Offer(1);
    // The test makes this call itself instead of waiting out the time. Comparing the pointer of
    // slot 1 shows that the offer was kept and not replaced by an equal one. There are four
    // customers for three slots, so one that is not being served can always be found.
    seaport.CreateNewPortOrderWhenExpressOrderExpireChooseTime([] {});
    EXPECT_EQ(Offer(1), kept);
    EXPECT_NE(Offer(0)->NPCId, Offer(1)->NPCId);
    EXPECT_NE(Offer(0)->NPCId, Offer(2)->NPCId);

    seaport.SelectPortOrder(Offer(0));
    Run(0.6);
    EXPECT_EQ(seaport.CooldownExpireTime.Value(), 3599);
    // The limit of 3600 seconds counts from the choice, so this puts the order past it, and the
    // run lets the check mark it. The stored text is looked at too, because the mark has to
    // outlast a restart.
    Advance(3600);
    Run(0.6);
    EXPECT_TRUE(Offer(0)->IsExpired);
    EXPECT_EQ(Stored("SeaportData").find("\"IsExpired\":true") != std::string::npos, true);
}

TEST_F(SeaportFixture, NoExpressOfferIsDrawnAtAChanceOfNothing) {
    Tables(0);
    Built();
    // Offers are drawn at random, so several draws are looked at and not just one.
    for (int draw = 0; draw < 5; ++draw) {
        Service().RefreshPortOrder();
        for (const auto& order : Seaport().Orders)
            EXPECT_LE(order->TriggerCreateTime, 0);
    }
}
