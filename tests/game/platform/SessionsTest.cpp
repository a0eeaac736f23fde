// Sessions: counting, the daily user status, the length reported on each pause, and a new session after a long
// absence; and the start of the social and app-analytics services.
#include "PlatformFixture.h"

#include "game/platform/analytics/AppAnalyticsManager.h"
#include "game/platform/analytics/GameSessionManager.h"
#include "game/platform/analytics/SocialSdkManager.h"
#include "game/platform/local/LocalSocialSdk.h"

#include <algorithm>

using Quillon::UserData;

namespace {
struct SessionsTest : PlatformTest {
    // Long enough for the queue's hold-off after a sleep of the machine.
    int StatusEventsSent() {
        RunFor(2.5);
        auto names = SentNames();
        return static_cast<int>(std::count(names.begin(), names.end(), "af_user_status"));
    }
    // The duration reported by the next pause, and the session it belonged to.
    std::pair<std::string, std::string> ReportOfPause() {
        events.Push(HostEvent::Kind::Background);
        Frame();
        for (const SentEvent& e : Sent())
            if (e.name == "af_session_result") return {e.params["af_session_duration"], e.params["af_session_id"]};
        return {};
    }
};
} // namespace

TEST_F(SessionsTest, TheDailyStatusGoesOutAtTheFirstStartOfEachDay) {
    GameSessionManager::Instance().Init();
    EXPECT_EQ(UserData::GameSessionCounter.Value(), 1);
    EXPECT_EQ(UserData::NextTimeSendLogDailyInTick.Value(), ticks::NextMidnight(Noon()));
    EXPECT_EQ(StatusEventsSent(), 1);

    // Started again later the same day: a new session, no status.
    RunFor(60);
    GameSessionManager::Instance().Init();
    EXPECT_EQ(UserData::GameSessionCounter.Value(), 2);
    EXPECT_EQ(StatusEventsSent(), 0);

    // The next day.
    clock->Advance(24 * 3600.0);
    Frame();
    GameSessionManager::Instance().Init();
    EXPECT_EQ(StatusEventsSent(), 1);
}

struct Absence {
    double seconds;
    bool newSession;
};

struct AbsenceTest : SessionsTest, ::testing::WithParamInterface<Absence> {};

TEST_P(AbsenceTest, ALongAbsenceBeginsANewSession) {
    GameSessionManager::Instance().Init();
    RunFor(10);
    Away(GetParam().seconds);
    EXPECT_EQ(UserData::GameSessionCounter.Value(), GetParam().newSession ? 2 : 1);
    RunFor(5);
    // The same session goes on from where it stopped; a new one starts from 0.
    const float duration = GameSessionManager::Instance().CurrentSessionDuration();
    EXPECT_NEAR(duration, GetParam().newSession ? 5 : 15, 0.2);
}

// 30 minutes is the limit, in whole seconds, the rest dropped.
INSTANTIATE_TEST_SUITE_P(Sessions, AbsenceTest,
                         ::testing::Values(Absence{29 * 60, false}, Absence{1800, false}, Absence{1800.9, false},
                                           Absence{1801, true}, Absence{31 * 60, true}));

TEST_F(SessionsTest, EachPauseReportsTheWholeUnpausedTimeRoundedHalfToEven) {
    GameSessionManager::Instance().Init();
    // Frames of a sixteenth of a second add up exactly.
    while (GameSessionManager::Instance().CurrentSessionDuration() < 2.5f)
        Frame(0.0625);
    EXPECT_EQ(ReportOfPause(), std::make_pair(std::string("2"), std::string("1")));
    events.Push(HostEvent::Kind::Foreground);
    Frame(0.0625);
    while (GameSessionManager::Instance().CurrentSessionDuration() < 3.5f)
        Frame(0.0625);
    EXPECT_EQ(ReportOfPause(), std::make_pair(std::string("4"), std::string("1")));
}

TEST_F(SessionsTest, AResumeBeforeAnyFrameFindsNoTimeInGame) {
    GameSessionManager::Instance().Init();
    GameSessionManager::Instance().ResumeGame();
    EXPECT_EQ(UserData::GameSessionCounter.Value(), 2);
}

TEST_F(SessionsTest, QuittingReportsTheSession) {
    GameSessionManager::Instance().Init();
    RunFor(3);
    Sent();
    Application::RequestQuit();
    Frame();
    EXPECT_EQ(SentNames(), std::vector<std::string>{"af_session_result"});
}

TEST_F(SessionsTest, TheSocialServiceIsActivatedOnceItIsUp) {
    SocialSdkManager::Instance().Init();
    EXPECT_EQ(LocalSocialSdk::Instance().Activations(), 0);
    Frame();
    EXPECT_EQ(LocalSocialSdk::Instance().Activations(), 1);
    // Already up: at once.
    SocialSdkManager::Instance().Init();
    EXPECT_EQ(LocalSocialSdk::Instance().Activations(), 2);

    AppAnalyticsManager::Instance().Init();
    EXPECT_FALSE(AppAnalyticsManager::Instance().IsReady());
    Frame();
    EXPECT_TRUE(AppAnalyticsManager::Instance().IsReady());
    EXPECT_TRUE(LocalAnalytics::Instance().AppCreated());
}
