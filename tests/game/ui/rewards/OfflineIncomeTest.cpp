// Coming back to the game: after two minutes away or more the offline-income screen opens half a second after the
// game is in front again, shows what the map earned and the limit, and pays it once whichever way the player takes
// (as it is, twice for an ad, three times for 20 gems); a shorter absence shows nothing. Going away and coming back
// run through the host's frame loop, as on a phone.
#include "../../../engine/render/GlTestContext.h"
#include "RewardsScreenFixture.h"

#include "engine/host/Application.h"
#include "engine/host/FrameLoop.h"
#include "engine/host/HostEvent.h"
#include "game/platform/InstallPlatform.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/local/LocalAdCard.h"
#include "game/platform/local/LocalAdNetwork.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/common/Popup_QuestionView.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/rewards/Screen_OfflineRewardView.h"
#include "game/world/map/Map.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
constexpr double CoinPerMin = 100;

struct OfflineIncomeTest : RewardsScreenFixture {
    OfflineIncomeTest() {
        Application::Reset();
        InstallPlatform(scene);
        loop = std::make_unique<FrameLoop>(scene, events);
        CoinManager::Instance().CurrentMapData()->CoinPerMin = CoinPerMin;
        UserData::TutorialData.Value()->Completed.push_back(TutorialStep::HireWorker3);
        UserData::LastOnlineTime.SetAndRaise(Time::NowLocalTicks());
        // Stands in for the map, which stamps the leaving time whenever the game goes to the back, unless the last
        // absence is still being paid.
        leaving = Application::FocusChanged.Subscribe([](bool focused) {
            if (!focused && !(Map::IsOfflineIncomePending && Map::IsOfflineIncomePending()))
                UserData::LastOnlineTime.SetAndRaise(Time::NowLocalTicks());
        });
        Screen_OfflineRewardController::Instance();
        AdsManager::Instance().Init("player-1", true, false, false);
        for (int i = 0; i < 10 && !AdsManager::Instance().IsRewardedAdsAvailable(); ++i)
            Step();
    }
    ~OfflineIncomeTest() override { Application::Reset(); }

    void Step(double seconds = 1.0 / 60) {
        clock->Advance(seconds);
        loop->Step();
    }
    // To the background and back, the clock moved on by the time away.
    void Away(double seconds) {
        events.Push(HostEvent::Kind::Background);
        Step();
        clock->Advance(seconds);
        events.Push(HostEvent::Kind::Foreground);
        // The first frame back reads the time at once, so that the absence is exactly as long as asked.
        Step(0);
    }
    static Screen_OfflineRewardView* Shown() { return Screen_OfflineRewardView::Find(ViewLayerType::Highest); }

    ScriptedEvents events;
    std::unique_ptr<FrameLoop> loop;
    Subscription leaving;
};
} // namespace

TEST_F(OfflineIncomeTest, EachWayOfCollectingPaysItsShareOnceAndAReturnAtOnceShowsNothing) {
    struct Case {
        const char* press;
        double times;
        int64_t gemsBefore;
        int64_t gemsAfter;
    };
    const Case cases[] = {
        {"Continue", 1, 0, 0},
        {"WatchAds", 2, 0, 0},
        {"SpendGem", 3, 25, 5},
    };
    for (const Case& c : cases) {
        UserData::Gem.Set(c.gemsBefore);
        Away(45 * 60);
        RunFor(0.3f);
        EXPECT_EQ(Shown(), nullptr) << c.press << ": opened before its half second";
        RunFor(0.4f);
        Screen_OfflineRewardView* screen = Shown();
        ASSERT_NE(screen, nullptr) << c.press;
        EXPECT_TRUE(Map::IsOfflineIncomePending()) << "going away now would lose the income";
        EXPECT_EQ(screen->_incomeReceive->Value, "4.5K");
        EXPECT_EQ(screen->_incomeLimitTitle->Value, "Limit 2H 0M ");
        EXPECT_EQ(screen->_incomeLimitDesc->Value,
                  "You've been away for 0H 45M but your factory only operated for 2H 0M");
        EXPECT_FALSE(screen->_notEnoughGemGo->ActiveSelf());

        const double before = Coins();
        Press(c.press);
        RunFor(LocalAdCard::Duration + 1.0f);
        EXPECT_EQ(Coins(), before + 4500 * c.times) << c.press;
        EXPECT_EQ(UserData::Gem.Value(), c.gemsAfter) << c.press;
        EXPECT_EQ(Shown(), nullptr) << c.press;
        EXPECT_FALSE(Map::IsOfflineIncomePending());

        // The close stamped the leaving time: coming straight back earns nothing more.
        Screen_OfflineRewardController::Instance().CheckPushPopup();
        Away(30);
        RunFor(1.0f);
        EXPECT_EQ(Shown(), nullptr) << c.press;
        EXPECT_EQ(Coins(), before + 4500 * c.times) << c.press << " paid twice";
    }
}

TEST_F(OfflineIncomeTest, AwayLessThanTwoMinutesOrBeforeTheThirdHireOrBackInTimeShowsNothing) {
    Away(119);
    RunFor(1.0f);
    EXPECT_EQ(Shown(), nullptr);

    UserData::TutorialData.Value()->Completed.clear();
    Away(3 * 60 * 60);
    RunFor(1.0f);
    EXPECT_EQ(Shown(), nullptr) << "the tutorial's third hire is not passed";
    UserData::TutorialData.Value()->Completed.push_back(TutorialStep::HireWorker3);

    UserData::LastOnlineTime.SetAndRaise(Time::NowLocalTicks() + ticks::PerHour);
    Screen_OfflineRewardController::Instance().CheckPushPopup();
    RunFor(1.0f);
    EXPECT_EQ(Shown(), nullptr) << "a clock set back earned something";

    // Exactly two minutes is enough; three days pay the limit and show the days.
    UserData::LastOnlineTime.SetAndRaise(Time::NowLocalTicks() - 2 * ticks::PerMinute);
    Screen_OfflineRewardController::Instance().CheckPushPopup();
    RunFor(0.6f);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->_incomeReceive->Value, "200");
    Press("Continue");
    RunFor(0.5f);
    UserData::LastOnlineTime.SetAndRaise(Time::NowLocalTicks() -
                                         (3 * ticks::PerDay + 4 * ticks::PerHour + 5 * ticks::PerMinute));
    Screen_OfflineRewardController::Instance().CheckPushPopup();
    RunFor(0.6f);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->_incomeLimitDesc->Value,
              "You've been away for 3D 4H 5M but your factory only operated for 2H 0M");
    EXPECT_EQ(Shown()->RewardCoinOffline(), CoinPerMin * 120);
}

TEST_F(OfflineIncomeTest, ShortGemsAndASpentAdLeaveTheIncomeToCollectAndTheScreenTakesItsEventsAlone) {
    UserData::Gem.Set(19);
    Away(10 * 60);
    // Back twice within the half second: one screen.
    Away(1);
    RunFor(0.7f);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Highest), 1);
    // In front again while it is up: nothing more.
    Away(1);
    RunFor(0.7f);
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Highest), 1);
    const double reward = Shown()->RewardCoinOffline();
    // Both absences count from the first leaving time: going away while an opening waited did not restamp it.
    EXPECT_NEAR(reward, CoinPerMin * (10 * 60 + 1) / 60.0, CoinPerMin / 60.0);

    const double before = Coins();
    Press("SpendGem");
    EXPECT_TRUE(Shown()->_notEnoughGemGo->ActiveSelf());
    EXPECT_EQ(UserData::Gem.Value(), 19);

    // A failed ad spends the ad's option; a second press asks for no second ad.
    LocalAdNetwork::Instance().SetEnding(AdEnding::Fail);
    Press("WatchAds");
    RunFor(LocalAdCard::Duration + 1.0f);
    Press("WatchAds");
    RunFor(0.2f);
    EXPECT_EQ(LocalAdCard::Current(), nullptr);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Coins(), before);

    // Its events end with it: nothing underneath hears them.
    EXPECT_TRUE(Shown()->OnEvent(nullptr, UIEventType::ButtonClicked, "WatchAds", {}));
    EXPECT_TRUE(Shown()->OnEvent(nullptr, UIEventType::ButtonClicked, "SpendGem", {}));
    Press("Continue");
    RunFor(0.5f);
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(OfflineIncomeTest, TheBackKeyReachesNothingUnderTheScreen) {
    Popup_QuestionView::Show(ShowType::Push, ViewLayerType::Topmost,
                             {std::string("Sell the press?"), std::string("You will get 500 coins."),
                              std::string("Sell"), std::string("Keep"), std::any(), std::any()});
    RunFor(0.3f);
    Away(10 * 60);
    RunFor(0.7f);
    ASSERT_NE(Shown(), nullptr);
    Back();
    RunFor(0.3f);
    EXPECT_NE(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr) << "the question under it stays";
    EXPECT_NE(Shown(), nullptr);
    Press("Continue");
    RunFor(0.5f);
    Back();
    RunFor(0.3f);
    EXPECT_EQ(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr) << "once it has gone the key works again";
}

TEST_F(OfflineIncomeTest, AnAdWatchedToTheEndPaysEvenWhenTheScreenHasGoneMeanwhile) {
    Away(20 * 60);
    RunFor(0.6f);
    ASSERT_NE(Shown(), nullptr);
    const double before = Coins();
    Press("WatchAds");
    RunFor(0.5f);
    Screen_OfflineRewardView::Remove(ViewLayerType::Highest);
    RunFor(LocalAdCard::Duration + 1.0f);
    EXPECT_EQ(Coins(), before + CoinPerMin * 20 * 2);
}

TEST_F(OfflineIncomeTest, Shots) {
    REQUIRE_GL();
    AddStandInWorld();
    CoinManager::Instance().CurrentMapData()->CoinPerMin = 1234.5;
    UserData::Gem.Set(12);
    TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    Away(3 * 60 * 60 + 17 * 60);
    RunFor(0.8f);
    ASSERT_NE(Shown(), nullptr);
    ShootAtEverySize("offline-reward");
    Press("SpendGem");
    ShootAtEverySize("offline-reward-short");
}
