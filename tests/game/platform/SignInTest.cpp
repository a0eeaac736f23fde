// The start-up sign-in: one attempt that ends when the platform reports, and the player id kept in the save.
#include "PlatformFixture.h"

#include "game/platform/local/LocalGameServices.h"
#include "game/platform/signin/GameServiceManager.h"

#include <optional>

using Quillon::UserData;

namespace {
// One row of the sign-in table. The rows are filled by position, so the order of the fields
// matters. The silent status answers first; the manual one only counts when authenManually lets
// the routine go on.
struct Attempt {
    const char* name;
    SignInStatus silent;
    SignInStatus manual;
    bool authenManually;
    bool signedIn;
    int framesToEnd; // after the frame that starts it
};

struct SignInTest : PlatformTest, ::testing::WithParamInterface<Attempt> {
    // An id from an earlier run is in the save before each case, so a failed sign-in can be seen
    // to leave it alone.
    SignInTest() { UserData::GoogleId.SetAndRaise("earlier-id"); }
};
} // namespace

TEST_P(SignInTest, EndsWhenThePlatformReports) {
    const Attempt& attempt = GetParam();
    LocalGameServices::Instance().SetSilentStatus(attempt.silent);
    LocalGameServices::Instance().SetManualStatus(attempt.manual);
    GameServiceManager::Instance().Init();
    EXPECT_TRUE(LocalGameServices::Instance().Active());
    EXPECT_FALSE(LocalGameServices::Instance().DebugLogOn());

    std::optional<bool> result;
    std::optional<std::string> idWhenCalledBack;
    // Notes the saved id at the moment of the call, because the order of saving and calling back
    // differs between the two ways in. It writes to locals by reference, so they must outlive the
    // routine.
    std::function<void(bool)> callback = [&](bool signedIn) {
        result = signedIn;
        idWhenCalledBack = UserData::GoogleId.Value().value_or("");
    };
    auto routine = scene->Timers().Start(GameServiceManager::Instance().DoSignIn(attempt.authenManually, callback));
    int frames = 0;
    // The cap makes a sign-in that never ends fail on its frame count instead of hanging the run.
    // ManualAfterFailure takes 2 frames: one for the silent answer, one for the manual.
    while (routine.IsActive() && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, attempt.framesToEnd);
    // Stops the test here if the callback never ran, since both optionals are read below and are
    // filled together.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, attempt.signedIn);
    const std::string expectedId = attempt.signedIn ? LocalGameServices::LocalPlayerId : "earlier-id";
    EXPECT_EQ(UserData::GoogleId.Value(), expectedId);
    // A silent success is saved before the caller hears; an interactive one after.
    const bool savedFirst = attempt.signedIn && attempt.silent == SignInStatus::Success;
    EXPECT_EQ(*idWhenCalledBack, savedFirst ? expectedId : "earlier-id");
}

// SilentFailure has a manual status of Success but does not ask for it, so an interactive attempt
// made anyway would show up as signed in.
INSTANTIATE_TEST_SUITE_P(
    Platform, SignInTest,
    ::testing::Values(Attempt{"SilentSuccess", SignInStatus::Success, SignInStatus::Canceled, false, true, 1},
                      Attempt{"SilentFailure", SignInStatus::InternalError, SignInStatus::Success, false, false, 1},
                      Attempt{"ManualAfterFailure", SignInStatus::Canceled, SignInStatus::Success, true, true, 2},
                      Attempt{"BothFail", SignInStatus::Canceled, SignInStatus::InternalError, true, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformTest, ASignInWithoutACallbackStillEnds) {
    GameServiceManager::Instance().Init();
    auto routine = scene->Timers().Start(GameServiceManager::Instance().DoSignIn(false));
    Frame();
    Frame();
    EXPECT_FALSE(routine.IsActive());
    EXPECT_FALSE(GameServiceManager::Instance().IsLoggedIn());
    EXPECT_EQ(GameServiceManager::Instance().GetUserId(), "");
}
