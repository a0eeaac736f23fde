// The rewarded-ad layer over the local ad network: a watched ad, every way an ad can fail to pay, the load back-off,
// and the counting of paid impressions.
#include "PlatformFixture.h"

#include "game/platform/PlatformSettings.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/ads/MediationAdsManager.h"
#include "game/platform/local/LocalAdCard.h"
#include "game/platform/local/LocalAdNetwork.h"

#include <algorithm>
#include <functional>

using Quillon::UserData;

namespace {
// Drives the rewarded-ad managers against LocalAdNetwork and compares what the callbacks wrote
// into calls, the counters in UserData and the analytics events. StartAds brings the ads up, Show
// asks for one, and the frames run afterwards let the card play out. Endings, fill and revenue are
// set on the local network before the step they should affect. Reading the sent events also takes
// them away, so a test reads them once and works on that copy.
struct RewardedAdsTest : PlatformTest {
    // Gives up quietly after ten frames, because the no-fill case needs to go on without an ad. A
    // test that depends on a loaded ad has to assert that itself.
    void StartAds() {
        AdsManager::Instance().Init("player-1", true, false, false);
        for (int i = 0; i < 10 && !AdsManager::Instance().IsRewardedAdsAvailable(); ++i)
            Frame();
    }
    // Shows an ad for the placement and writes what its callbacks hear into calls.
    void Show(RewardedAdsPlacement placement = RewardedAdsPlacement::DoubleSpeed) {
        // Each callback appends when it runs, so comparing calls as a whole checks the order and
        // any repeats as well as which ones ran.
        AdsActionManager::ShowRewardedAds(
            placement, [this] { calls.push_back("reward"); },
            [this](const std::exception& e) { calls.push_back(std::string("error: ") + e.what()); },
            [this] { calls.push_back("close"); });
    }
    static const std::string& Unit() { return PlatformSettings::Instance().Data().RewardedAdUnitId; }
    std::vector<std::string> AdEventNames() {
        std::vector<std::string> names = SentNames();
        // rfind with position 0 can match only at the start, which makes it a prefix test:
        // "af_ad_start" stays and "ad_impression_revenue" goes.
        std::erase_if(names, [](const std::string& n) { return n.rfind("af_ad_", 0) != 0; });
        return names;
    }

    std::vector<std::string> calls;
};
} // namespace

TEST_F(RewardedAdsTest, AWatchedAdClosesThenRewardsThenReportsAndLoadsTheNext) {
    StartAds();
    ASSERT_TRUE(AdsManager::Instance().IsRewardedAdsAvailable());
    Show();
    EXPECT_TRUE(AdsActionManager::IsOpeningAds());
    RunFor(0.1);
    ASSERT_NE(LocalAdCard::Current(), nullptr);
    EXPECT_FALSE(AdsManager::Instance().IsRewardedAdsAvailable()) << "the shown ad is used up";
    // With the 0.1 s above, the ad has now run for Duration - 0.4 s, so it is still short of its
    // end.
    RunFor(LocalAdCard::Duration - 0.5);
    EXPECT_TRUE(calls.empty()) << "nothing is decided while the ad runs";

    // This second carries the clock to Duration + 0.6 s, which leaves room for the close, the
    // reward and the next load.
    RunFor(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "reward"}));
    EXPECT_EQ(LocalAdCard::Current(), nullptr);
    EXPECT_FALSE(AdsActionManager::IsOpeningAds());
    EXPECT_TRUE(AdsManager::Instance().IsRewardedAdsAvailable()) << "the next ad has loaded";
    EXPECT_EQ(UserData::AdsImpressionCounter.Value(), 1);
    // The total is kept in single precision, so exact equality needs the same cast on the expected
    // value.
    EXPECT_EQ(UserData::AdsTotalRev.Value(), static_cast<float>(LocalAdNetwork::DefaultRevenue));

    RunFor(0.2);
    auto sent = Sent();
    // The iterators all point into the one vector sent, which is what lets their order be compared
    // below.
    auto find = [&](const std::string& name) {
        return std::find_if(sent.begin(), sent.end(), [&](const SentEvent& e) { return e.name == name; });
    };
    auto start = find("af_ad_start"), complete = find("af_ad_complete"), revenue = find("ad_impression_revenue");
    // These three stop the test on failure, because the iterators are dereferenced further down.
    ASSERT_NE(start, sent.end());
    ASSERT_NE(complete, sent.end());
    ASSERT_NE(revenue, sent.end());
    EXPECT_LT(start, complete);
    EXPECT_EQ(start->params["af_ad_placement"], "double_speed");
    EXPECT_EQ(start->params["af_ad_type"], "REWARD");
    EXPECT_EQ(start->params["af_ad_unit"], Unit());
    EXPECT_EQ(complete->params["af_ad_network"], LocalAdNetwork::Name);
    EXPECT_EQ(complete->params["af_view_type"], "view");
    // Comparing the whole dumped object also catches an extra or missing parameter, which the
    // single lookups above would not.
    EXPECT_EQ(DumpJson(revenue->params), DumpJson(Json{{"ad_platform", LocalAdNetwork::Name},
                                                       {"ad_source", LocalAdNetwork::Name},
                                                       {"ad_unit_name", Unit()},
                                                       {"ad_format", "REWARDED"},
                                                       {"value", LocalAdNetwork::DefaultRevenue},
                                                       {"currency", "USD"}}));
    EXPECT_TRUE(Logged("RewardedAds:Completed[double_speed]"));
    EXPECT_TRUE(Logged("RewaredAds:Closed[double_speed]"));
}

// One row of the table: play sets up the network and shows the ad, and the other fields are the
// state expected once the ad's full length has passed. The name becomes part of the test's name,
// so it must be unique and made of letters, digits or underscores.
struct Ending {
    const char* name;
    std::function<void(RewardedAdsTest&)> play;
    std::vector<std::string> calls;
    // What IsOpeningAds should say after the run.
    bool stillOpening;
    bool started; // "af_ad_start" was sent
    int impressions;
};

// WithParamInterface is used because the fixture already derives from ::testing::Test;
// TestWithParam would bring in a second copy of it.
struct AdEndingsTest : RewardedAdsTest, ::testing::WithParamInterface<Ending> {};

TEST_P(AdEndingsTest, EndsAsScripted) {
    const Ending& ending = GetParam();
    ending.play(*this);
    // Counted from the end of play, this outlasts even an ad that runs its full length, so a
    // reward that should not come would have come by now.
    RunFor(LocalAdCard::Duration + 1);
    EXPECT_EQ(calls, ending.calls);
    EXPECT_EQ(AdsActionManager::IsOpeningAds(), ending.stillOpening);
    EXPECT_EQ(UserData::AdsImpressionCounter.Value(), ending.impressions);
    const auto names = AdEventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "af_ad_start"), ending.started ? 1 : 0);
    // No row of the table earns a reward, so the expected count is fixed at zero.
    EXPECT_EQ(std::count(names.begin(), names.end(), "af_ad_complete"), 0);
    EXPECT_EQ(LocalAdCard::Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rewarded, AdEndingsTest,
    ::testing::Values(
        Ending{"Skipped",
               [](RewardedAdsTest& t) {
                   LocalAdNetwork::Instance().SetEnding(AdEnding::Skip);
                   t.StartAds();
                   t.Show();
               },
               {"close"},
               false,
               true,
               1},
        Ending{"SkipPressed",
               [](RewardedAdsTest& t) {
                   t.StartAds();
                   t.Show();
                   t.RunFor(1);
                   // If no reachable Skip button turned up, the loop would press nothing, the ad
                   // would play to its end and the extra "reward" would fail the case.
                   for (const auto& button : ::UISystem::Buttons(*t.scene)) {
                       if (button.name != "Skip" || !button.reachable) continue;
                       InputEvent press{InputEvent::Kind::PointerDown};
                       // The rect holds x, y, width and height, so this is the button's centre: x
                       // 100 with width 40 gives 120.
                       press.position = {button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2};
                       t.events.PushInput(press);
                       t.Frame();
                       // The same event is sent again as the release, at the same position but one
                       // frame later, so press and release are handled in separate frames.
                       press.kind = InputEvent::Kind::PointerUp;
                       t.events.PushInput(press);
                       t.Frame();
                   }
               },
               {"close"},
               false,
               true,
               1},
        // The service never closes an ad it could not show, so the opening mark stays.
        Ending{"FailedToDisplay",
               [](RewardedAdsTest& t) {
                   // The start event is expected even though the display fails, while no
                   // impression is counted. The expected text is what() of a bare std::exception,
                   // whose wording belongs to the standard library in use.
                   LocalAdNetwork::Instance().SetEnding(AdEnding::Fail);
                   t.StartAds();
                   t.Show();
               },
               {"error: std::exception"},
               true,
               true,
               0},
        Ending{"Offline",
               [](RewardedAdsTest& t) {
                   t.StartAds();
                   // Set only after StartAds, so that an ad is already loaded. The case shows that
                   // a loaded ad is still refused offline, with its own message.
                   LocalAdNetwork::Instance().SetEnding(AdEnding::Offline);
                   t.Show();
               },
               {"error: Internet not available"},
               false,
               false,
               0},
        Ending{"BeforeInit", [](RewardedAdsTest& t) { t.Show(); }, {"error: No ads available"}, false, false, 0},
        Ending{"NoFill",
               [](RewardedAdsTest& t) {
                   // Set before StartAds, or the first load would succeed. StartAds then runs out
                   // its ten frames, and the message is the same as before Init.
                   LocalAdNetwork::Instance().SetNoFill(true);
                   t.StartAds();
                   t.Show();
               },
               {"error: No ads available"},
               false,
               false,
               0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedAdsTest, AvailabilityFollowsTheNetworkAndTheUnit) {
    EXPECT_FALSE(AdsManager::Instance().IsRewardedAdsAvailable()) << "before Init";
    StartAds();
    EXPECT_TRUE(AdsManager::Instance().IsRewardedAdsAvailable());
    LocalAdNetwork::Instance().SetEnding(AdEnding::Offline);
    EXPECT_FALSE(AdsManager::Instance().IsRewardedAdsAvailable());
    // No frame runs between these checks, so going offline only hides the loaded ad and coming
    // back shows it again without a new load.
    LocalAdNetwork::Instance().SetEnding(AdEnding::Reward);
    EXPECT_TRUE(AdsManager::Instance().IsRewardedAdsAvailable());
    // A failed display loads the next ad at once.
    LocalAdNetwork::Instance().SetEnding(AdEnding::Fail);
    Show();
    // Six frames are far less than the 2 s that follow a failed load, so an ad being ready here
    // means the back-off was not used.
    RunFor(0.1);
    EXPECT_TRUE(AdsManager::Instance().IsRewardedAdsAvailable());
}

TEST_F(RewardedAdsTest, ARewardReportedJustAfterTheCloseStillCounts) {
    LocalAdNetwork::Instance().SetEnding(AdEnding::Skip);
    StartAds();
    // The service reports the reward after the ad has gone, in the same frame.
    auto late = LocalAdNetwork::Instance().Rewarded.Hidden.Subscribe([](const std::string& unit, const AdInfo& info) {
        // With the Skip ending the network gives no reward of its own, as the "Skipped" case
        // shows, so this call is the only source of the "reward" below.
        LocalAdNetwork::Instance().Rewarded.ReceivedReward.Notify(unit, {"reward", 1}, info);
    });
    Show();
    RunFor(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "reward"}));
    RunFor(0.2);
    const auto names = AdEventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "af_ad_complete"), 1);
}

TEST_F(RewardedAdsTest, FailedLoadsWaitLongerEachTimeUntilOneSucceeds) {
    LocalAdNetwork::Instance().SetNoFill(true);
    std::vector<double> failures;
    // Subscribed before StartAds so that the very first failed load is recorded too.
    auto heard = LocalAdNetwork::Instance().Rewarded.LoadFailed.Subscribe(
        [&](const std::string&, const AdErrorInfo&) { failures.push_back(Time::UnscaledSinceStartup()); });
    StartAds();
    // The seven waits add up to 190 s, so 200 s hold all eight failures. A step of 0.1 s can make
    // each retry up to a frame late, which the 0.25 s tolerance covers.
    RunFor(200, 0.1);
    // The loop below reads up to failures[7].
    ASSERT_GE(failures.size(), 8u);
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < std::size(waits); ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], waits[i], 0.25) << "after failure " << i + 1;

    LocalAdNetwork::Instance().SetNoFill(false);
    // The longest wait is 64 s, so a retry falls within these 70 s wherever in a wait the fill
    // came back.
    RunFor(70, 0.1);
    ASSERT_TRUE(AdsManager::Instance().IsRewardedAdsAvailable());
    EXPECT_EQ(MediationAdsManager::Instance().RewardedAds()->RetryAttempt(), 0);

    // One success sets the wait back to 2 s: a display failure loads at once, and that load fails again.
    LocalAdNetwork::Instance().SetNoFill(true);
    LocalAdNetwork::Instance().SetEnding(AdEnding::Fail);
    // The ad loaded above is still held, so the missing fill does not stop this show; it makes the
    // load after it fail.
    Show();
    failures.clear();
    // The failures come at about 0 and 2 s. The next would follow 4 s later, at 6 s, outside this
    // run.
    RunFor(5, 0.1);
    ASSERT_GE(failures.size(), 2u);
    EXPECT_NEAR(failures[1] - failures[0], 2, 0.25);
}

TEST_F(RewardedAdsTest, EveryPaidImpressionIsCountedAndSummedInSinglePrecision) {
    LocalAdNetwork::Instance().SetEnding(AdEnding::Skip);
    LocalAdNetwork::Instance().SetImpressionRevenue(0.1);
    StartAds();
    float expected = 0;
    for (int i = 0; i < 3; ++i) {
        Show();
        RunFor(0.5);
        // Added up one impression at a time, as the game does, because rounding in single
        // precision depends on the steps and the totals are compared exactly.
        expected += static_cast<float>(0.1);
    }
    EXPECT_EQ(UserData::AdsImpressionCounter.Value(), 3);
    EXPECT_EQ(UserData::AdsTotalRev.Value(), expected);
    EXPECT_EQ(LocalAnalytics::Instance().AdRevenue().size(), 3u);

    // A refund is summed into the save but not reported as revenue.
    LocalAdNetwork::Instance().SetImpressionRevenue(-0.05);
    Show();
    RunFor(0.5);
    EXPECT_EQ(UserData::AdsImpressionCounter.Value(), 4);
    EXPECT_EQ(UserData::AdsTotalRev.Value(), expected + static_cast<float>(-0.05));
    EXPECT_EQ(LocalAnalytics::Instance().AdRevenue().size(), 3u);
    int revenueEvents = 0;
    for (const SentEvent& e : Sent())
        revenueEvents += e.name == "ad_impression_revenue";
    // The refund still sends its "ad_impression_revenue" event, so there are four events against
    // three entries in AdRevenue.
    EXPECT_EQ(revenueEvents, 4);
}

TEST_F(RewardedAdsTest, PlacementNamesComeFromTheTable) {
    EXPECT_EQ(AdsActionManager::GetPlacementName(RewardedAdsPlacement::None), "");
    EXPECT_EQ(AdsActionManager::GetPlacementName(RewardedAdsPlacement::DoubleVillageCoinIncome), "");
    // The name is not the enumerator rewritten in lower case, so it cannot be worked out from the
    // code alone.
    EXPECT_EQ(AdsActionManager::GetPlacementName(RewardedAdsPlacement::SpecialDelivery), "special_delivery_box");
}

TEST_F(RewardedAdsTest, ConsentIsReadableAtOnceAndItsFlowCompletes) {
    EXPECT_EQ(AdsManager::Instance().GetConsentGeography(), ConsentGeography::Other);
    bool done = false;
    // An empty optional means success. The flag stays false both when the callback never runs and
    // when it brings an error, so the check below covers both.
    AdsManager::Instance().ShowCmpFlow([&](std::optional<ConsentFlowError> error) { done = !error; });
    Frame();
    EXPECT_TRUE(done);
}
