// The double-speed offer: its icon between random cooldowns, the 120 s boost its ad gives, and the wall-clock stamps
// that carry the cycle across restarts and map changes.
#include "OffersFixture.h"

#include "game/services/offers/DoubleSpeedController.h"
#include "game/services/production/MachineService.h"

#include <gtest/gtest.h>

using namespace Quillon;
using State = DoubleSpeedController::State;

namespace {
// Follows the offer through its cycle of cooldown, icon and boost, reading the state from the
// controller and the stamps from the saved record. The icon's visibility is taken from the command
// the screen would listen to, so a wrong or missing signal shows even when the state is right.
class DoubleSpeedTest : public OffersTest {
protected:
    static DoubleSpeedController& Offer() { return DoubleSpeedController::Instance(); }
    static DoubleSpeedData& Data() { return *UserData::DoubleSpeedData.Value(); }
    static double CooldownSeconds() { return ticks::ToSeconds(Data().CooldownDuration); }

    // Unlocked on the first map, as the main screen finds it when it is built.
    void BeginUnlocked() {
        Begin();
        Pass({TutorialStep::UpgradeMachine3});
        // Subscribed before CheckStart, so that no signal sent by the start of the cycle is
        // missed.
        shown = Offer().ActiveCommand.Subscribe([this](bool active) { showing = active; });
        Offer().CheckStart();
    }
    bool Showing() const { return showing; }
    void ToTheIcon() {
        // The cooldown before the icon is at most 90 s here; the last second is slack.
        ASSERT_TRUE(RunUntil([this] { return Offer().CurState() == State::Appear; }, 91));
    }

    bool showing = false;
    // Declared after the flag its callback writes, so it is destroyed first.
    Subscription shown;
};
} // namespace

TEST_F(DoubleSpeedTest, TheIconShowsAfterACooldownForTenSecondsThenCoolsDownAgain) {
    BeginUnlocked();
    EXPECT_EQ(Offer().CurState(), State::Cooldown) << "not at once after unlocking";
    EXPECT_FALSE(Showing());
    const double first = CooldownSeconds();
    EXPECT_GE(first, 60);
    EXPECT_LE(first, 90);

    const double waited = SecondsUntil([this] { return Showing(); }, 100);
    EXPECT_NEAR(waited, first, 0.6);
    EXPECT_NEAR(Offer().CooldownAppear.Value(), 1, 0.02);
    Run(5);
    // The value is the share of the 10 s showing still left: 1 - 5 / 10 = 0.5. The icon then has 5
    // s to go, as checked next.
    EXPECT_NEAR(Offer().CooldownAppear.Value(), 0.5, 0.02);

    EXPECT_NEAR(SecondsUntil([this] { return !Showing(); }, 20), 5, 0.2);
    EXPECT_EQ(Offer().CurState(), State::Cooldown);
    EXPECT_EQ(Offer().CooldownAppear.Value(), 0);
    EXPECT_GE(CooldownSeconds(), 60);
    EXPECT_LE(CooldownSeconds(), 90);
}

TEST_F(DoubleSpeedTest, AWatchedAdBoostsForTheFull120SecondsThenALongerCooldownFollows) {
    BeginUnlocked();
    ToTheIcon();
    // Accepting with only 4 s of the showing left proves that the boost gets its own 120 s,
    // whatever the icon had used up.
    Run(6);
    ASSERT_NEAR(Offer().CooldownAppear.Value(), 0.4, 0.02);
    Offer().PauseAppear();
    Offer().Accept();

    EXPECT_EQ(Offer().CurState(), State::Active);
    EXPECT_EQ(Offer().DurationRemain.Value(), "02:00");
    EXPECT_FLOAT_EQ(Buff("belt"), 0.5f) << "machines work in half the time";
    EXPECT_FLOAT_EQ(Buff("picker"), 0.5f);
    EXPECT_FLOAT_EQ(Buff("wagon"), 2) << "production vehicles drive twice as fast";
    EXPECT_FLOAT_EQ(Buff("DeliveryTruck"), 1) << "delivery vehicles are not production ones";

    // 89.95 s remain and the text reads 01:30, so a part of a second is not cut off. The extra
    // 0.05 s keeps the check off the exact boundary.
    Run(30.05);
    EXPECT_EQ(Offer().DurationRemain.Value(), "01:30");
    ASSERT_TRUE(RunUntil([] { return Offer().CurState() == State::Cooldown; }, 91));
    EXPECT_EQ(Offer().DurationRemain.Value(), "00:00");
    EXPECT_FLOAT_EQ(Buff("belt"), 1);
    EXPECT_FLOAT_EQ(Buff("wagon"), 1);
    // After a boost both ends of the range are one and a half times the usual ones: 60 to 90 s
    // becomes 90 to 135 s.
    EXPECT_GE(CooldownSeconds(), 90);
    EXPECT_LE(CooldownSeconds(), 135);
}

TEST_F(DoubleSpeedTest, ATappedIconHoldsStillThroughAFailedAdAndTheCooldownAfterItRunsFreely) {
    BeginUnlocked();
    ToTheIcon();
    Run(2);
    Offer().PauseAppear();
    const float held = Offer().CooldownAppear.Value();
    // Three times the length of a whole showing, so an icon that was still counting would be long
    // gone.
    Run(30);
    EXPECT_EQ(Offer().CurState(), State::Appear) << "the popup is still open after a failed ad";
    EXPECT_EQ(Offer().CooldownAppear.Value(), held);

    Offer().Cancel();
    EXPECT_FALSE(Showing());
    // Read at once after the cancel, because the record is the only place that tells how long this
    // random cooldown will be.
    const double cooldown = CooldownSeconds();
    EXPECT_LE(cooldown, 90);
    EXPECT_NEAR(SecondsUntil([this] { return Showing(); }, 100), cooldown, 0.6)
        << "the hold is not carried into the cooldown";

    // Tapped again, and the game loses and regains focus while the popup is open: the showing it starts anew runs.
    Offer().PauseAppear();
    // Starting again while the icon is held must also drop the hold. Otherwise the showing would
    // never end and the 11 s wait, one more than a full showing, would run out.
    Offer().CheckStart();
    EXPECT_EQ(Offer().CurState(), State::Appear);
    EXPECT_TRUE(RunUntil([] { return Offer().CurState() == State::Cooldown; }, 11));
}

TEST_F(DoubleSpeedTest, ARestartResumesTheBoostOrTheCooldownFromTheSavedStamps) {
    BeginUnlocked();
    ToTheIcon();
    Offer().Accept();
    Run(30);

    // Closed for a minute, 30 s into the boost.
    NextRun();
    // 120 - 30 - 60 leaves 30 s, which the restarted game has to work out from the saved stamps.
    // The buff must be put on again as well, as checked below.
    Advance(60);
    InstallPorts();
    Start();
    Offer().CheckStart();

    EXPECT_EQ(Offer().CurState(), State::Active);
    EXPECT_EQ(Offer().DurationRemain.Value(), "00:30");
    EXPECT_FLOAT_EQ(Buff("belt"), 0.5f);

    // Closed for half a minute of the cooldown after the boost: the cooldown goes on to its saved end.
    ASSERT_TRUE(RunUntil([] { return Offer().CurState() == State::Cooldown; }, 31));
    EXPECT_FLOAT_EQ(Buff("belt"), 1);
    // Noted before closing, as the moment the cooldown must still end on after the restart. Time
    // away counts towards it.
    const int64_t cooldownEnd = Data().DisappearTime + Data().CooldownDuration;
    NextRun();
    Advance(30);
    InstallPorts();
    Start();
    Offer().CheckStart();
    EXPECT_EQ(Offer().CurState(), State::Cooldown);
    const double cooldownLeft = ticks::ToSeconds(cooldownEnd - Now()); // before the wait moves the clock on
    // The limit of 140 s lies above the longest cooldown after a boost, 135 s.
    EXPECT_NEAR(SecondsUntil([] { return Offer().CurState() == State::Appear; }, 140), cooldownLeft, 0.6);

    // Closed through the whole cooldown: a fresh record and the icon for its full 10 s.
    NextRun();
    // Longer than any cooldown, so the saved cycle is over whatever length was drawn. The icon
    // starts with its full share of 1, not with what would be left of a showing begun during the
    // absence.
    Advance(300);
    InstallPorts();
    Start();
    Offer().CheckStart();
    EXPECT_EQ(Offer().CurState(), State::Appear);
    EXPECT_EQ(Offer().CooldownAppear.Value(), 1);
    EXPECT_EQ(Data().StartTimeSpeedup, 0);
}

TEST_F(DoubleSpeedTest, TheNextMapEndsARunningBoostAndStartsAFreshCooldown) {
    BeginUnlocked();
    ToTheIcon();
    Offer().Accept();
    Run(10);
    ASSERT_FLOAT_EQ(Buff("wagon"), 2);

    // The boost has 110 s left at this point, so it can only end through the change of map.
    MapManager::Instance().LoadNextMap(MapManager::Instance().SetNextMap());
    EXPECT_FLOAT_EQ(Buff("wagon"), 1);
    EXPECT_FLOAT_EQ(Buff("belt"), 1);
    EXPECT_EQ(Offer().CurState(), State::Cooldown);
    EXPECT_EQ(Data().StartTimeSpeedup, 0);
    // The usual range applies, not the longer one that follows a boost that ran its course.
    EXPECT_GE(CooldownSeconds(), 60);
    EXPECT_LE(CooldownSeconds(), 90);
}

TEST_F(DoubleSpeedTest, MachinesEvolvedPastTwoThirdsOfTheirMaximumNeverUnlockIt) {
    Begin();
    // The level is raised before the tutorial step passes, so the offer is already ruled out when
    // it is first checked.
    UserData::MachineData.Value()->CheatLevel("belt", 1, 27);
    Pass({TutorialStep::UpgradeMachine3});
    Offer().CheckStart();
    EXPECT_FALSE(Offer().IsUnlock());
    // More than the longest cooldown and a showing together, so a cycle that had started would
    // have had time to show itself. The state stays None and the first time is not used up.
    Run(200);
    EXPECT_EQ(Offer().CurState(), State::None);
    EXPECT_TRUE(Offer().FirstTime());
}
