// The missions screen over the real missions: the rows in id order, a claim made by tapping, which pays, rebuilds
// the list with the next mission and ends the tutorial's claim step, the bar and the claim button at the edges of
// progress, the reward texts, the go button's navigation event, and the empty list.
#include "../../../engine/render/GlTestContext.h"
#include "RewardsScreenFixture.h"

#include "framework/ui/EventManager.h"
#include "framework/ui/UISystem.h"
#include "game/common/DoubleExtensions.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/rewards/Screen_MissionsView.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// Runs the missions screen on live mission data and listens to the events it sends. MissionManager
// fills the current missions, SetProgress changes one and raises the data, the open screen
// follows, and a tap on a row leads back to a payment or a navigation event. The receiver records
// what it hears on the bus, so a test can compare it with the mission's table entry. Every test
// relies on the Init in the fixture's constructor, without which there would be no missions to
// show.
struct Navigations : IEventReceiver {
    bool OnEvent(IEventSender*, UIEventType type, const std::string& name, const EventParams& params) override {
        if (type == UIEventType::MissionNavigation) heard.emplace_back(name, params);
        return false;
    }
    std::vector<std::pair<std::string, EventParams>> heard;
};

struct MissionsScreenTest : RewardsScreenFixture {
    MissionsScreenTest() { MissionManager::Instance().Init(); }

    Screen_MissionsView& Open() {
        Screen_MissionsView::Show(ShowType::Change, ViewLayerType::Main, {});
        RunFor(0.3f);
        auto* screen = Screen_MissionsView::Find(ViewLayerType::Main);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // The ids keep the order in which the data holds them, so comparing them with the rows checks
    // the order as well as the set.
    static std::vector<int> CurrentIds() {
        std::vector<int> ids;
        for (const auto& entry : UserData::MissionData.Value()->CurrentMissions)
            ids.push_back(entry.first);
        return ids;
    }
    // Empty entries in the row list are skipped, so only rows that still exist count as shown.
    static std::vector<int> Shown(const Screen_MissionsView& screen) {
        std::vector<int> ids;
        for (const auto& row : screen.Items())
            if (row) ids.push_back(row->MissionID());
        return ids;
    }
    // The id must be a current mission, since at throws for any other. Both amounts are written
    // before the single raise, so no listener sees a new amount against an old goal.
    static void SetProgress(int id, double current, double require) {
        auto& progress = UserData::MissionData.Value()->CurrentMissions.at(id);
        progress.CurrentAmount = current;
        progress.RequireAmount = require;
        UserData::MissionData.Raise();
    }
};
} // namespace

TEST_F(MissionsScreenTest, TheCurrentMissionsShowInIdOrderWithTheirTextsAndProgress) {
    const std::vector<int> ids = CurrentIds();
    ASSERT_EQ(ids.size(), 3u);
    Screen_MissionsView& screen = Open();
    EXPECT_EQ(Shown(screen), ids);
    EXPECT_FALSE(screen._emptyNotice->ActiveSelf());
    for (const auto& row : screen.Items()) {
        const auto& config = Quillon::ConfigMission::Instance().Index().at(row->MissionID());
        const auto& progress = UserData::MissionData.Value()->CurrentMissions.at(row->MissionID());
        EXPECT_EQ(row->_missionDescriptionTxt->Value, config.Description);
        EXPECT_EQ(row->_rewardCountTxt->Value, DoubleExtensions::ConvertToString(config.RewardAmount));
        // Both numbers go through the game's own number format, so the check also holds for
        // missions with large goals.
        EXPECT_EQ(row->_progressTxt->Value, DoubleExtensions::ConvertToString(progress.CurrentAmount) + "/" +
                                                DoubleExtensions::ConvertToString(progress.RequireAmount));
        EXPECT_FALSE(row->_claimRewardBtn->GetNode().ActiveSelf());
        EXPECT_TRUE(row->_rewardTypeIcon->Sprite);
    }

    Press("Close");
    RunFor(0.5f);
    EXPECT_EQ(Screen_MissionsView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(MissionsScreenTest, TappingClaimPaysOnceRebuildsWithTheNextMissionAndEndsTheTutorialsClaimStep) {
    const std::vector<int> before = CurrentIds();
    const int first = before.front();
    const auto& config = Quillon::ConfigMission::Instance().Index().at(first);
    // Payment is measured in coins below, so the test is only meaningful if the first mission pays
    // in coins.
    ASSERT_EQ(config.RewardType, RewardType::Coin);
    Screen_MissionsView& screen = Open();
    EXPECT_FALSE(Reachable("Claim"));

    // Three of three finishes the mission, and the frame after it lets the claim button become
    // reachable.
    SetProgress(first, 3, 3);
    Frame();
    ASSERT_TRUE(Reachable("Claim")) << "a finished mission offers no claim";
    // The finished mission queued the tutorial's claim step, which runs beside play.
    EXPECT_TRUE(TutorialManager::Instance().IsTriggeredTutorial(TutorialStep::ClaimMissionRewards));
    EXPECT_FALSE(TutorialManager::Instance().IsPassTutorial(TutorialStep::ClaimMissionRewards));

    // Read just before the press, so the difference is the reward alone.
    const double coins = Coins();
    Press("Claim");
    RunFor(0.2f);
    EXPECT_EQ(Coins(), coins + config.RewardAmount);
    EXPECT_TRUE(TutorialManager::Instance().IsPassTutorial(TutorialStep::ClaimMissionRewards));
    const auto& claimed = UserData::MissionData.Value()->ClaimedMissions;
    EXPECT_EQ(claimed, std::vector<int>{first});
    // The claimed mission leaves the list and the next one takes its place, so there are three
    // again, and the rows must match the new ids.
    const std::vector<int> after = CurrentIds();
    EXPECT_EQ(after.size(), 3u) << "the free place was not filled";
    EXPECT_EQ(Shown(screen), after);
    EXPECT_FALSE(Reachable("Claim")) << "the claimed row is still offered";
    // Checked once more after the list was rebuilt, so a second payment would show.
    EXPECT_EQ(Coins(), coins + config.RewardAmount);
}

TEST_F(MissionsScreenTest, TheBarAndTheClaimFollowProgressAndAGoalOfNothingIsDone) {
    struct Case {
        double current;
        double require;
        float fill;
        const char* text;
        bool claim;
    };
    // 1/4 fills a quarter, and 150/100 would be 1.5 but stops at 1. The last case has no goal: it
    // must count as finished and fill the bar, where a plain 0/0 would give no usable number.
    const Case cases[] = {
        {1, 4, 0.25f, "1/4", false},
        {150, 100, 1.0f, "150/100", true},
        {2500, 2500, 1.0f, "2.5K/2.5K", true},
        {0, 0, 1.0f, "0/0", true},
    };
    Screen_MissionsView& screen = Open();
    // One row is held through all the cases, so a change of progress must update it in place and
    // not rebuild the list.
    const Ref<Screen_MissionItem> row = screen.Items().front();
    ASSERT_TRUE(row);
    for (const Case& c : cases) {
        SetProgress(row->MissionID(), c.current, c.require);
        // The target is read, not the drawn fill, so the test need not wait for the bar to move.
        EXPECT_FLOAT_EQ(row->_progressSlider->Target(), c.fill) << c.text;
        EXPECT_EQ(row->_progressTxt->Value, c.text);
        EXPECT_EQ(row->_claimRewardBtn->GetNode().ActiveSelf(), c.claim) << c.text;
    }
}

TEST_F(MissionsScreenTest, TheRewardCountIsTheAmountTheIdOrAPortOrdersFragment) {
    Screen_MissionsView& screen = Open();
    MissionItem& row = *screen.Items().front();
    const auto& portOrder = Quillon::ConfigPortOrder::Instance().dataArray().front();
    struct Case {
        RewardType type;
        double amount;
        std::string id;
        std::string text;
    };
    // Without an id the amount is shown, 1500 as "1.5K". With one the id takes its place, so five
    // gems named "Crate" read "Crate". A port order looks its id up in the table and shows the
    // name found there.
    const Case cases[] = {
        {RewardType::Coin, 1500, "", "1.5K"},
        {RewardType::Gem, 5, "Crate", "Crate"},
        {RewardType::PortOrder, 1, portOrder.ID, portOrder.Name + " Map Fragment"},
    };
    for (const Case& c : cases) {
        // The config is made by hand and given straight to a row, so the cases need no matching
        // missions in the table.
        Quillon::ConfigMissionData config;
        config.RewardType = c.type;
        config.RewardAmount = c.amount;
        config.RewardID = c.id;
        row.UpdateRewardInfo(config);
        EXPECT_EQ(row._rewardCountTxt->Value, c.text);
    }
}

TEST_F(MissionsScreenTest, GoPostsTheMissionsNavigationEventAndTheEmptyListSaysSo) {
    // The bus is given this local object itself, so it has to be unregistered before the test
    // ends, or the bus would be left with a receiver that is gone.
    Navigations navigation;
    auto& bus = Quillon::UI::UISystem::Instance().GetEventManager();
    bus.RegisterEventReceiver(navigation);
    Screen_MissionsView& screen = Open();
    const auto& config = Quillon::ConfigMission::Instance().Index().at(screen.Items().front()->MissionID());
    Press("Go");
    // One press must send exactly one event, carrying the name and parameters from the mission's
    // table entry.
    ASSERT_EQ(navigation.heard.size(), 1u);
    EXPECT_EQ(navigation.heard[0].first, config.Event);
    EXPECT_EQ(navigation.heard[0].second, config.EventParams);
    bus.UnRegisterEventReceiver(navigation);
    Frame();

    UserData::MissionData.Value()->CurrentMissions.clear();
    UserData::MissionData.Raise();
    // The old screen is removed and a frame passes before the next opens, so the empty list is
    // built from the start. The earlier screen reference must not be used from here on.
    Screen_MissionsView::Remove(ViewLayerType::Main);
    Frame();
    Screen_MissionsView& empty = Open();
    EXPECT_TRUE(empty.Items().empty());
    EXPECT_TRUE(empty._emptyNotice->ActiveSelf());
}

TEST_F(MissionsScreenTest, Shots) {
    REQUIRE_GL();
    AddStandInWorld();
    const std::vector<int> ids = CurrentIds();
    // One mission is finished, one stands at 12 of 20 and the third is left as it began, so the
    // picture shows a row with a claim beside rows without.
    SetProgress(ids[0], 3, 3);
    SetProgress(ids[1], 12, 20);
    TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    Open();
    // The extra second gives the bars time to move to their targets before the pictures are taken.
    RunFor(1.0f);
    ShootAtEverySize("missions");
}
