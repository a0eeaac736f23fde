// The main screen's buttons that watch the save: the shop's dot, the build button's dot, the missions button, and the
// mission strip, whose claims pay once and bring in the next mission.
#include "MainHudFixture.h"

#include "engine/base/Time.h"
#include "game/model/MissionData.h"
#include "game/services/progression/MissionManager.h"
#include "game/ui/main/MainUIMissionButton.h"
#include "game/ui/main/MainUIMissionContainer.h"
#include "game/ui/main/MainUIMissionItem.h"
#include "game/ui/main/MainUIShopButton.h"
#include "game/ui/main/MainUIStructureButton.h"

#include <functional>
#include <limits>
#include <vector>

using Quillon::UserData;
using Step = TutorialStep;

namespace {
struct MainHudButtonsTest : MainHudFixture {
    // Fills the mission up to its required amount and raises the save's event, since a change made
    // inside the record is not announced by itself. The id must be among the current missions:
    // at() throws if it is not.
    static void Finish(int missionId) {
        auto& mission = UserData::MissionData.Value()->CurrentMissions.at(missionId);
        mission.CurrentAmount = mission.RequireAmount;
        UserData::MissionData.Raise();
    }
    // Lists the ids in the order of the rows and skips rows that no longer exist, as after a
    // claim.
    static std::vector<int> Ids(const MainUIMissionContainer& strip) {
        std::vector<int> ids;
        for (const auto& row : strip.Items())
            if (row) ids.push_back(row->MissionID());
        return ids;
    }
};
} // namespace

TEST_F(MainHudButtonsTest, EachFreeOfferOrStockLightsTheShopDotOnItsOwn) {
    // The largest tick value puts a free offer so far ahead that it never comes due during the
    // test.
    const int64_t later = std::numeric_limits<int64_t>::max();
    // Resets the save and then pushes both free timers away, so nothing is left to light the dot.
    // It runs again before each case, or the offer from the last one would keep the dot lit and
    // hide a failure.
    auto quiet = [later] {
        UserData::SetDefaultConfig();
        UserData::GemPackFreeTime.Set(later);
        UserData::ChestData.Value()->FreeChestAdsInShopTimer = later;
    };
    quiet();
    // The quiet state must really be dark, or the cases below would prove nothing.
    EXPECT_FALSE(MainUIShopButton::HasNews());
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"free ad chest due", [] { UserData::ChestData.Value()->FreeChestAdsInShopTimer = Time::NowLocalTicks(); }},
        {"free gems due", [] { UserData::GemPackFreeTime.Set(Time::NowLocalTicks() - 1); }},
        {"a time-travel token", [] { UserData::TimeTravelToken.Value()->insert_or_assign("TimeTravel_1h", 1); }},
        {"a chest in stock", [] { UserData::ChestData.Value()->Owner.insert_or_assign("Free", 2); }},
    };
    for (const auto& [name, make] : cases) {
        quiet();
        make();
        EXPECT_TRUE(MainUIShopButton::HasNews()) << name;
    }
}

TEST_F(MainHudButtonsTest, TheBuildDotShowsWhileSomethingCanBeBoughtThere) {
    // The build button is hidden until this step is passed, and a dot under a hidden button would
    // not count as shown.
    Pass({Step::HireWorker3});
    MainGameView& view = Open();
    auto* button = view._structureBtn->GetNode().GetComponent<MainUIStructureButton>();
    ASSERT_TRUE(button);
    Frame();
    Ref<Node> dot = button->_notification;
    EXPECT_FALSE(Shown(dot)) << "with no coins";
    CoinManager::Instance().AddIncome(1e12, false);
    // No frame is run after the income, so the dot must follow the change of coins at once.
    EXPECT_TRUE(Shown(dot));
    EXPECT_FALSE(button->vehicles.empty());
}

TEST_F(MainHudButtonsTest, TheStripShowsTheLowestMissionsAndAClaimBringsInTheNext) {
    MissionManager::Instance().Init();
    // Two missions fill the shortened strip and a third must be ready to take the free place.
    ASSERT_GE(UserData::MissionData.Value()->CurrentMissions.size(), 3u);
    PassUpTo(Step::UpgradeMachine3);
    MainGameView& view = Open();
    MainUIMissionContainer& strip = *view.MissionContainer;
    // Shortens the strip to two rows. InitItems then has to run again to build them, because the
    // open screen had already filled it at its own size.
    strip._containerSize = 2;
    strip.InitItems();
    Frame();
    // This is the live list, which a claim changes. The three ids are therefore copied out before
    // anything is claimed.
    const auto& current = UserData::MissionData.Value()->CurrentMissions;
    const int first = current.begin()->first;
    const int second = std::next(current.begin())->first;
    const int third = std::next(current.begin(), 2)->first;
    ASSERT_EQ(Ids(strip), (std::vector<int>{first, second}));
    MainUIMissionItem& row = *strip.Items().front();
    EXPECT_FALSE(Shown(row._claimRewardBtn));
    EXPECT_FALSE(Shown(row._completedVFX));

    Finish(first);
    EXPECT_TRUE(Shown(row._claimRewardBtn));
    EXPECT_TRUE(Shown(row._completedVFX));

    const double coins = CoinManager::Instance().TotalCoin();
    const int64_t gems = UserData::Gem.Value();
    const int64_t stars = UserData::Star.Value();
    // Claims through the button, then calls ClaimReward once more on the same row. The second call
    // must do nothing, which the single entry in ClaimedMissions shows below.
    row._claimRewardBtn->Press();
    EXPECT_TRUE(row.IsClaimed());
    row.ClaimReward();
    Frame();
    // Which of the three a mission pays in depends on its data, so a rise in one of them is
    // enough.
    const bool paid =
        CoinManager::Instance().TotalCoin() > coins || UserData::Gem.Value() > gems || UserData::Star.Value() > stars;
    EXPECT_TRUE(paid) << "the claim paid nothing";
    EXPECT_EQ(std::count(UserData::MissionData.Value()->ClaimedMissions.begin(),
                         UserData::MissionData.Value()->ClaimedMissions.end(), first),
              1);
    // The claimed mission has left, the second has moved up to the front and the third has come in
    // behind it.
    EXPECT_EQ(Ids(strip), (std::vector<int>{second, third}));
}

TEST_F(MainHudButtonsTest, ADoneMissionGlowsAtOnceOnAFreshScreen) {
    MissionManager::Instance().Init();
    PassUpTo(Step::UpgradeMachine3);
    // Finished before the screen is opened, so the row never hears the change and has to read the
    // mission's state when it is set up.
    Finish(UserData::MissionData.Value()->CurrentMissions.begin()->first);
    MainGameView& view = Open();
    ASSERT_FALSE(view.MissionContainer->Items().empty());
    MainUIMissionItem& row = *view.MissionContainer->Items().front();
    EXPECT_TRUE(Shown(row._completedVFX));
    EXPECT_TRUE(Shown(row._claimRewardBtn));
}

TEST_F(MainHudButtonsTest, TheMissionsButtonShowsOnceTheListIsUnlockedWithADotForAClaim) {
    MissionManager::Instance().Init();
    PassUpTo(Step::UpgradeMachine3);
    MainGameView& view = Open();
    Frame();
    Node* buttonNode = view.MissionContainer->GetNode().Find("MissionButton");
    ASSERT_TRUE(buttonNode);
    auto* button = buttonNode->GetComponent<MainUIMissionButton>();
    ASSERT_TRUE(button);
    // The step is passed and the strip is there, but the flag in the save is not set yet, so the
    // button stays hidden.
    EXPECT_FALSE(buttonNode->ActiveInHierarchy());

    UserData::MissionData.Value()->IsUnlockMissionListButton = true;
    UserData::MissionData.Raise();
    EXPECT_TRUE(buttonNode->ActiveInHierarchy());
    // Unlocking the list is not news in itself: the dot waits until a mission can be claimed,
    // which Finish brings about next.
    EXPECT_FALSE(Shown(button->_notification));
    Finish(UserData::MissionData.Value()->CurrentMissions.begin()->first);
    EXPECT_TRUE(Shown(button->_notification));
}
