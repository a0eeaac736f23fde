// The double-money offer: hours of doubled income banked by ads and run down by the wall clock, and the premium
// chest that three ads open.
#include "OffersFixture.h"

#include "game/services/offers/DoubleMoneyController.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
// Plays the ads and moves the clock by hand to check what the offer banks, doubles and unlocks.
// The controller and its record are looked up on each call, so no test holds a reference across a
// restart.
class DoubleMoneyTest : public OffersTest {
protected:
    static DoubleMoneyController& Offer() { return DoubleMoneyController::Instance(); }
    static DoubleMoneyData& Data() { return *UserData::DoubleMoneyData.Value(); }
    static double BankedHours() { return ticks::ToSeconds(Offer().TickAccumulate()) / 3600; }
    // Asking for the ad and watching it to the end are separate steps. Tests that need another
    // ending call WatchAds themselves and then Fail or Skip.
    void WatchAd() {
        Offer().WatchAds();
        ads->Watch();
    }
};
} // namespace

TEST_F(DoubleMoneyTest, AdsBankAnHourEachUpToSixAndOnlyWatchedOnesCount) {
    Begin();
    OwnWagon();
    ASSERT_TRUE(Offer().CanWatchAds());

    Offer().WatchAds();
    ads->Fail();
    Offer().WatchAds();
    ads->Skip();
    EXPECT_EQ(Offer().TickAccumulate(), 0) << "a failed or closed ad grants nothing";
    EXPECT_EQ(ads->shown.back(), RewardedAdsPlacement::DoubleMoney);

    WatchAd();
    EXPECT_DOUBLE_EQ(BankedHours(), 1);
    EXPECT_FLOAT_EQ(Income("belt"), 1) << "the buff comes with the next tick";
    Run(1.1);
    EXPECT_FLOAT_EQ(Income("belt"), 2);
    EXPECT_FLOAT_EQ(Income("picker"), 2);

    // Seven ads in all. The first hour has lost about a second by now, so six more would make just
    // under 7 hours; the bank is cut to 6. No frame runs before the check, hence the tight
    // tolerance.
    for (int i = 0; i < 6; ++i)
        WatchAd();
    EXPECT_NEAR(BankedHours(), 6, 1e-9);
    EXPECT_EQ(Data().OpenedAdsTime, std::vector<bool>(3, true)) << "the marks stop at three";
}

TEST_F(DoubleMoneyTest, TheBankRunsDownByTheWallClockAcrossMidnightAndWhileTheGameIsClosed) {
    int64_t lateEvening = 0;
    ticks::ParseIso("2026-01-05T23:30:00", lateEvening);
    // The clock is set before the game begins, so the stamps made from here on belong to the
    // evening before midnight.
    clock->SetLocal(lateEvening);
    Time::BeginFrame(0);
    Begin();
    OwnWagon();
    WatchAd();
    WatchAd();
    Run(1.1);
    ASSERT_FLOAT_EQ(Income("belt"), 2);

    // Half past midnight: an hour of the two is gone.
    Run(3600);
    // Two hours less 3601.1 s leaves about 0.9997 h, within the tolerance of 3.6 s.
    EXPECT_NEAR(BankedHours(), 1, 1e-3);
    EXPECT_FLOAT_EQ(Income("belt"), 2);

    Reopen();
    EXPECT_NEAR(BankedHours(), 1, 1e-3) << "counted at start-up";
    Run(1.1);
    EXPECT_FLOAT_EQ(Income("belt"), 2) << "the restarted game doubles again";

    // Closed for three hours: nothing is left, and the buff does not come back.
    NextRun();
    // The absence has to fall between the two runs: after the old one is closed and before Start,
    // which does the counting. Three hours against less than one left must end at 0, not below it,
    // and the stamp is cleared too.
    Advance(3 * 3600);
    InstallPorts();
    Start();
    EXPECT_EQ(Offer().TickAccumulate(), 0);
    EXPECT_EQ(Data().TimeUpdateTickAccumulate, 0);
    Run(1.1);
    EXPECT_FLOAT_EQ(Income("belt"), 1);
}

TEST_F(DoubleMoneyTest, ThreeAdsOpenThePremiumChestOnceAndItComesBackEightHoursLater) {
    Begin();
    OwnWagon();
    for (int i = 0; i < 3; ++i)
        WatchAd();
    // All three marks are set by now, so the missing tutorial step is the one thing that holds the
    // chest back.
    EXPECT_FALSE(Offer().CanCollectBig()) << "locked before the third manager step";
    Offer().CollectBigChest();
    EXPECT_TRUE(offerScreens->chests.empty());

    Pass({TutorialStep::Manager3});
    EXPECT_TRUE(Offer().HasNoti());
    Offer().CollectBigChest();
    ASSERT_EQ(offerScreens->chests.size(), 1u) << "granted and opened on the spot";
    EXPECT_TRUE(Data().ClaimedBigChest);
    // The count is 0 and not 1 because the granted chest was used up by the opening in the same
    // call.
    EXPECT_EQ(UserData::ChestData.Value()->Owner.at("Premium"), 0);
    Offer().CollectBigChest();
    EXPECT_EQ(offerScreens->chests.size(), 1u) << "once";
    // Exact, as no frame has run since the claim.
    EXPECT_EQ(Offer().ChestCooldownRemain(), 8 * ticks::PerHour);

    // The boost runs out long before; the timer still brings the chest back.
    Run(8 * 3600 + 1.5);
    // Three ads banked three hours, gone some five hours before the chest is due, so its timer
    // cannot depend on a running boost.
    EXPECT_EQ(Offer().TickAccumulate(), 0);
    EXPECT_FALSE(Data().ClaimedBigChest);
    EXPECT_EQ(Data().OpenedAdsTime, std::vector<bool>(3, false));
    EXPECT_EQ(Offer().ChestCooldownRemain(), 0);
}

TEST_F(DoubleMoneyTest, AClaimedChestComesBackWhenTheGameStartsWithNothingBanked) {
    Begin();
    OwnWagon();
    Pass({TutorialStep::Manager3});
    // The marks are written straight into the record, because watching ads would also bank hours,
    // and this case needs an empty bank.
    Data().OpenedAdsTime.assign(3, true);
    Offer().CollectBigChest();
    ASSERT_TRUE(Data().ClaimedBigChest);

    Reopen();
    // Jumps to 5 s before the end, then lets frames carry the clock about 5 s past it. The
    // remainder must read 0 there, not minus 5 s.
    clock->Advance(8 * 3600 - 5);
    Run(10);
    EXPECT_FALSE(Data().ClaimedBigChest);
    EXPECT_EQ(Offer().ChestCooldownRemain(), 0) << "never below nothing";
}

TEST_F(DoubleMoneyTest, TheNextMapForfeitsTheBankAndTheChestsCooldown) {
    Begin();
    OwnWagon();
    Pass({TutorialStep::Manager3});
    for (int i = 0; i < 3; ++i)
        WatchAd();
    Offer().CollectBigChest();
    Run(1.1);
    ASSERT_FLOAT_EQ(Income("belt"), 2);

    MapManager::Instance().LoadNextMap(MapManager::Instance().SetNextMap());
    // A wagon is owned again on the new map, so the undoubled income below comes from the lost
    // bank and not from a locked offer.
    OwnWagon();
    EXPECT_EQ(Offer().TickAccumulate(), 0);
    Run(1.1);
    EXPECT_FLOAT_EQ(Income("belt"), 1);
    EXPECT_FALSE(Data().ClaimedBigChest) << "its cooldown now counts from nothing";
}

TEST_F(DoubleMoneyTest, NothingCountsDownBeforeAWagonIsOwnedAndBuyingOneUnlocks) {
    Begin();
    // Bank and stamp are filled in by hand, since no ad can be watched while the offer is locked.
    Data().TickAccumulate = ticks::PerHour;
    Data().TimeUpdateTickAccumulate = Now();
    EXPECT_FALSE(Offer().CanWatchAds());
    Run(10);
    EXPECT_EQ(Offer().TickAccumulate(), ticks::PerHour);

    WorldPort::Events().HandleEvent(MapEvent(MapEvent::MapEventType::BuyVehicle, "RawGrapeWapon"));
    EXPECT_TRUE(Offer().CanWatchAds());
    Run(10.05);
    // 3600 - 10 - 10.05 is about 3580 s. Counting from the moment of unlocking would leave about
    // 3590, outside the tolerance, which allows for a tick not yet counted.
    EXPECT_NEAR(ticks::ToSeconds(Offer().TickAccumulate()), 3580, 1.1) << "counted from its stamp once unlocked";
}
