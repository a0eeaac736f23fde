// The extra-logs offer: a wait, an icon for 15 s that an open popup keeps, and the crates of an accepted offer that
// keep the manager idle until the map's wagons have brought them all.
#include "OffersFixture.h"

#include "game/services/offers/ExtraLogManager.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
// Plays the extra-logs offer through frames of a tenth of a second and checks the manager's live
// values against the saved record. The game has to start first, since starting installs the world
// the tests alter; then the tutorial step is passed and Init called. Data() looks the record up
// afresh on each call, so it can still be used after a reopen.
class ExtraLogTest : public OffersTest {
protected:
    static ExtraLogManager& Offer() { return ExtraLogManager::Instance(); }
    static ExtraLogData& Data() { return *UserData::ExtraLogData.Value(); }
    static bool Shown() { return Offer().CanActiveExtraLog.Value(); }

    void BeginUnlocked() {
        Begin();
        Pass({TutorialStep::PurchaseVehicle2});
        Offer().Init();
    }
};
} // namespace

TEST_F(ExtraLogTest, AnOfferComesAfterAWaitStaysFifteenSecondsAndTheNextWaitFollows) {
    Begin();
    Offer().Init();
    Run(120);
    EXPECT_FALSE(Shown()) << "locked before the wagon-buying step";

    Pass({TutorialStep::PurchaseVehicle2});
    Offer().Init();
    // SecondsUntil gives -1 when the offer never comes, so that case fails the lower bound of 30.
    ExpectWait(Shown, 30, 61.5);
    EXPECT_GE(Data().Amount, 20);
    EXPECT_LE(Data().Amount, 30);
    // The wait stops on the very frame that shows the offer and the clock has not moved since, so
    // the stamp can be compared exactly.
    EXPECT_EQ(Data().TriggerTicks, Now());
    Run(5);
    EXPECT_NEAR(Offer().CooldownTimeExpireExtraLog.Value(), 10, 0.15);

    EXPECT_NEAR(SecondsUntil([] { return !Shown(); }, 20), 10, 0.15);
    EXPECT_EQ(Data().Amount, 0) << "cleared";
    ExpectWait(Shown, 30, 61.5);
}

TEST_F(ExtraLogTest, ADueOfferWaitsForRoomInTheRawWarehouse) {
    BeginUnlocked();
    offerWorld->rawFull = true;
    Run(120);
    EXPECT_FALSE(Shown());
    offerWorld->rawFull = false;
    EXPECT_NEAR(SecondsUntil(Shown, 1), 0.5, 0.11) << "the first tick after there is room";
}

TEST_F(ExtraLogTest, AnOpenPopupKeepsTheOfferUntilItIsAnswered) {
    BeginUnlocked();
    ASSERT_TRUE(RunUntil(Shown, 62));
    // 13 of the 15 s pass, so the popup opens with about 2 s left and the next 30 s run well past
    // the expiry.
    Run(13);
    Offer().WaitWatchAds = true;
    Run(30);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Offer().CooldownTimeExpireExtraLog.Value(), 0);

    Offer().Cancel();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Offer().WaitWatchAds);
    ExpectWait(Shown, 30, 61.5);
}

TEST_F(ExtraLogTest, AcceptedCratesKeepTheManagerIdleAcrossARestartUntilTheyAreAllIn) {
    BeginUnlocked();
    ASSERT_TRUE(RunUntil(Shown, 62));
    const int amount = Data().Amount;
    Offer().WaitWatchAds = true;
    Offer().Accept();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Data().RemainingLog, amount);
    EXPECT_EQ(Data().TriggerTicks, -1);

    Reopen();
    Offer().Init();
    // Over twice the longest wait expected in these tests, 91.5 s, so an offer that was merely
    // late would show.
    Run(200);
    EXPECT_FALSE(Shown()) << "no new offer while crates are owed";
    EXPECT_EQ(Data().RemainingLog, amount);

    // The last wagon is in.
    Data().RemainingLog = 0;
    Offer().Complete();
    // An accepted offer is followed by a longer wait than the 30 to 61.5 s after an expiry or a
    // refusal.
    ExpectWait(Shown, 45, 91.5);
}

TEST_F(ExtraLogTest, AnOfferShownBeforeARestartComesBackForTheRestOfItsTime) {
    BeginUnlocked();
    ASSERT_TRUE(RunUntil(Shown, 62));
    const int amount = Data().Amount;
    Run(5);

    Reopen();
    Offer().Init();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Data().Amount, amount);
    // 15 s less the 5 already run, as Reopen leaves the clock where it is.
    EXPECT_NEAR(SecondsUntil([] { return !Shown(); }, 20), 10, 0.25);
}

TEST_F(ExtraLogTest, TheNextMapClearsTheOfferAndLeavesTheManagerIdle) {
    BeginUnlocked();
    ASSERT_TRUE(RunUntil(Shown, 62));
    MapManager::Instance().LoadNextMap(MapManager::Instance().SetNextMap());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Data().Amount, 0);
    Run(200);
    EXPECT_FALSE(Shown()) << "until the new map starts it";
}
