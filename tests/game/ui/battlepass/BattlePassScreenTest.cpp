// The battle pass over the real tables: the ranks and the bar at the edges of a rank, claims made by tapping (locked,
// reached, claimed, the loop row), the tabs and the missions, buying experience through the price dialog, a new
// season, and the pictures of both pages.
#include "../../../engine/render/GlTestContext.h"
#include "../rewards/RewardsScreenFixture.h"

#include "game/data/ConfigBattlePassReward.h"
#include "game/services/progression/BattlePassManager.h"
#include "game/ui/battlepass/Screen_BattlePassView.h"
#include "game/ui/common/PopUp_Question_IconView.h"
#include "game/ui/common/Popup_QuestionView.h"
#include "game/ui/main/TopbarView.h"

using Quillon::UserData;

namespace {
// Drives the battle pass screen as a player would and checks both what it shows and what the saved
// pass record holds. Tests set a state through SetExp, open the screen, tap cells or press named
// buttons, then read the widgets and UserData. The screen follows the record through raised
// notifications, so a direct edit to the record shows only after a Raise. The tables behind the
// rewards and missions are the real ones, which is why the expected texts, prices and the 500
// experience per rank are literal numbers. The manager and UserData are shared state, so a test
// that alters a table has to put it back.
struct BattlePassScreenTest : RewardsScreenFixture {
    // The manager is initialised before the season is ended, and both come before any screen
    // exists. The top bar is pushed here because the tooltip for a locked reward is looked up in
    // it.
    BattlePassScreenTest() {
        BattlePassManager::Instance().Init();
        BattlePassManager::Instance().EndBattlePass();
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
        Frame();
    }

    Screen_BattlePassView& Open() {
        Screen_BattlePassView::Show(ShowType::Change, ViewLayerType::Main, {});
        // The wait outlasts the opening, during which the list is held by _goLockScroll. Taps and
        // scrolling in the tests count on the list being free by the time this returns.
        RunFor(1.5f);
        auto* screen = Screen_BattlePassView::Find(ViewLayerType::Main);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    static void SetExp(int exp) {
        // Value() gives access to the record itself, so this assignment notifies nobody. The Raise
        // that follows makes an open screen redraw, and it also publishes other edits made to the
        // record just before.
        UserData::BattlePassData.Value()->Exp = exp;
        UserData::BattlePassData.Raise();
    }
    static int LoopLevel() { return BattlePassManager::Instance().LoopLevel(); }
    static Screen_BPRewardItem& Item(Screen_BattlePassView& screen, int level, bool premium) {
        // Levels count from 1 and rows from 0, so level 3 is row 2. A level outside the list makes
        // at() throw instead of reading past the end.
        auto& row = *screen.RewardMilestones().at(static_cast<size_t>(level - 1));
        return premium ? *row._premiumItem : *row._freeItem;
    }
    // Scrolls the list so that the row is in view, then taps its cell.
    void TapCell(Screen_BattlePassView& screen, int level, bool premium) {
        Screen_BPRewardItem& item = Item(screen, level, premium);
        auto* content = screen._rewardMilestoneContainer->GetComponent<RectTransform>();
        auto* viewport = screen._rewardScrollRect->Get<RectTransform>();
        const float rowTop = 130.0f * static_cast<float>(level - 1);
        // Rows are 130 high, so adding 65 and taking off half the viewport puts the middle of the
        // row at the middle of the view. With a viewport 400 high, level 3 gives 260 - 200 + 65 =
        // 125. Level 1 would give -135, and the clamp to 0 keeps the list from being pulled below
        // its top.
        content->AnchoredPosition.y = std::max(0.0f, rowTop - viewport->Size().y / 2 + 65);
        // Leftover scrolling speed would carry the row away from where the tap lands, so it is
        // stopped first. The frame then runs before the cell's screen position is read.
        screen._rewardScrollRect->StopMovement();
        Frame();
        Tap(item._claimBtn->Get<RectTransform>()->ScreenCenter());
        RunFor(0.1f);
    }
    static int64_t Gems() { return UserData::Gem.Value(); }
};
} // namespace

TEST_F(BattlePassScreenTest, RanksBarAndStartNewFollowTheExperience) {
    // The screen is opened once and stays open, so each later change of experience tests the live
    // update and not a fresh build of the page.
    Screen_BattlePassView& screen = Open();
    ASSERT_EQ(static_cast<int>(screen.RewardMilestones().size()), LoopLevel());
    EXPECT_EQ(screen.MissionItems().size(), Quillon::ConfigBattlePassMission::Instance().dataArray().size());
    EXPECT_FALSE(screen._goLockScroll->ActiveSelf()) << "the list is free once it has settled";
    EXPECT_TRUE(screen._rewardGroup->ActiveSelf());
    EXPECT_FALSE(screen._missionGroup->ActiveSelf());

    const Screen_BPExpProgress& bar = *screen._expProgresBars.front();
    struct Case {
        int exp;
        const char* rank;
        const char* inRank;
        float fill;
    };
    // Each rank takes 500, so the rank is Exp / 500 + 1 and the bar shows the remainder. 499 is
    // the last point of rank 1 (499 / 500 = 0.998), 500 starts rank 2 at an empty bar, and 1250 is
    // rank 3 with 250 left over. The last case also sets the state for the row checks below.
    for (const Case& c : {Case{0, "Rank: 1", "0/500", 0.0f}, Case{499, "Rank: 1", "499/500", 0.998f},
                          Case{500, "Rank: 2", "0/500", 0.0f}, Case{1250, "Rank: 3", "250/500", 0.5f}}) {
        SetExp(c.exp);
        EXPECT_EQ(bar._levelText->Value, c.rank) << c.exp;
        EXPECT_EQ(bar._expProgressText->Value, c.inRank) << c.exp;
        EXPECT_NEAR(bar._expProgressBar->Value, c.fill, 1e-3) << c.exp;
    }
    // Rank 3: the halo on its row, ranks above faded, the loop row marked.
    const auto& rows = screen.RewardMilestones();
    EXPECT_TRUE(rows[2]->_line_CurrentLevel->GetNode().ActiveSelf());
    EXPECT_FALSE(rows[1]->_line_CurrentLevel->GetNode().ActiveSelf());
    EXPECT_TRUE(rows[2]->_bg_Unlocked->ActiveSelf());
    EXPECT_TRUE(rows[3]->_bg_GreyScale->ActiveSelf());
    EXPECT_EQ(rows[3]->_line_BetweenRewards->Get<RectTransform>()->AnchoredPosition, glm::vec2(0, -5));
    EXPECT_EQ(rows[3]->_levelText->Value, "4");
    // The last row is the loop row: it has no number of its own, so its level text is empty and
    // the infinity text stands in.
    EXPECT_EQ(rows.back()->_levelText->Value, "");
    EXPECT_TRUE(rows.back()->_levelInfinityText->GetNode().ActiveSelf());

    // Ranks start at 1, so (LoopLevel - 2) * 500 reaches only rank LoopLevel - 1. One rank more
    // brings the player to the loop row, and the button for a new season appears.
    SetExp((LoopLevel() - 2) * 500);
    EXPECT_FALSE(screen._startNewBtn->ActiveSelf()) << "rank LoopLevel - 1";
    SetExp((LoopLevel() - 1) * 500);
    EXPECT_TRUE(screen._startNewBtn->ActiveSelf());
}

TEST_F(BattlePassScreenTest, TapsClaimReachedRewardsShowLockedOnesAndIgnoreClaimedOnes) {
    // 500 experience is rank 2, so ranks 1 and 2 can be claimed while rank 3 is still locked.
    SetExp(500);
    Screen_BattlePassView& screen = Open();
    const int64_t gems = Gems();
    const RewardData first = BattlePassManager::Instance().FreeRewards().at(1);
    // The payout is measured in gems, so the checks below mean something only while the table's
    // first free reward is gems.
    ASSERT_EQ(first.RewardType, RewardType::Gem);

    Screen_BPRewardItem& free1 = Item(screen, 1, false);
    EXPECT_TRUE(free1._readyGO->ActiveSelf());
    TapCell(screen, 1, false);
    EXPECT_EQ(Gems(), gems + static_cast<int64_t>(first.Value));
    EXPECT_TRUE(free1._claimedGO->ActiveSelf());
    EXPECT_FALSE(free1._readyGO->ActiveSelf());
    TapCell(screen, 1, false);
    EXPECT_EQ(Gems(), gems + static_cast<int64_t>(first.Value)) << "a claimed reward pays once";

    // A locked reward names itself in the top bar's tooltip and pays nothing.
    Screen_BPRewardItem& locked = Item(screen, 3, false);
    EXPECT_TRUE(locked._lockGO->ActiveSelf());
    // This is a copy of the list, not a reference, so the comparison after the tap is against the
    // state before it.
    const auto claimedBefore = UserData::BattlePassData.Value()->ClaimedFreeRewards;
    TapCell(screen, 3, false);
    EXPECT_EQ(UserData::BattlePassData.Value()->ClaimedFreeRewards, claimedBefore);
    RewardTips& tips = *TopbarView::Find(ViewLayerType::Top)->rewardTips;
    ASSERT_NE(tips.CurrentFormat(), nullptr);
    EXPECT_TRUE(tips.CurrentFormat()->GetNode().ActiveSelf());
}

TEST_F(BattlePassScreenTest, TheLoopRowPaysOnceForEveryRankGainedSinceItsLastClaim) {
    // This is exactly rank LoopLevel, the first at which the loop row can be claimed.
    SetExp((LoopLevel() - 1) * 500);
    Screen_BattlePassView& screen = Open();
    Screen_BPRewardItem& loop = Item(screen, LoopLevel(), false);
    ASSERT_TRUE(loop.HasReward());
    EXPECT_FALSE(loop._lockGO->ActiveSelf());
    TapCell(screen, LoopLevel(), false);
    EXPECT_TRUE(loop._lockGO->ActiveSelf()) << "locked until the next rank";
    EXPECT_FALSE(loop._claimedGO->ActiveSelf()) << "a loop reward never shows as claimed";

    // With L for the loop level, (L + 2) * 500 is rank L + 3. The first claim was made at rank L,
    // so ranks L + 1, L + 2 and L + 3 are owed: one tap adds three entries to the claimed list and
    // moves the last claimed level to L + 3.
    SetExp((LoopLevel() + 2) * 500);
    EXPECT_FALSE(loop._lockGO->ActiveSelf());
    const size_t claimsBefore = UserData::BattlePassData.Value()->ClaimedFreeRewards.size();
    TapCell(screen, LoopLevel(), false);
    EXPECT_EQ(UserData::BattlePassData.Value()->ClaimedFreeRewards.size(), claimsBefore + 3);
    EXPECT_EQ(UserData::BattlePassData.Value()->LastLoopFreeRewardLevelClaimed, LoopLevel() + 3);
}

TEST_F(BattlePassScreenTest, AnEmptyCellShowsNothingAndKeepsNoDotLit) {
    SetExp(500);
    Screen_BattlePassView& screen = Open();
    // Claim everything reached, then empty the premium cell of rank 3 before it is reached.
    TapCell(screen, 1, false);
    TapCell(screen, 1, true);
    TapCell(screen, 2, false);
    TapCell(screen, 2, true);
    Screen_BPTabButton& rewardsTab = *screen._lst_TabButtons.front();
    // With both columns of ranks 1 and 2 claimed, nothing is left to collect. This has to hold
    // before the cell is emptied, or the dot checked at the end could be lit by an older reward.
    EXPECT_FALSE(rewardsTab._notification->ActiveSelf());

    auto& manager = BattlePassManager::Instance();
    const_cast<OrderedMap<int, RewardData>&>(manager.PremiumRewards()).erase(3);
    // The cell was built while the reward still existed, so it is set up again to pick up the
    // missing entry.
    Item(screen, 3, true).Init(3, true);
    SetExp(1000);
    // Rank 3 is now reached and its free reward is taken, so only the empty premium cell could
    // still light the dot.
    TapCell(screen, 3, false);
    Screen_BPRewardItem& empty = Item(screen, 3, true);
    EXPECT_FALSE(empty._claimBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(empty._lockGO->ActiveSelf());
    EXPECT_FALSE(manager.HasRewardAvailable());
    EXPECT_FALSE(rewardsTab._notification->ActiveSelf());
    // The manager is a singleton, so the erased reward would stay missing for tests that run later
    // in the same process. Loading the table again restores it.
    manager.LoadRewardConfig();
}

TEST_F(BattlePassScreenTest, TabsSwitchPagesAndMissionsShowTheirProgress) {
    Screen_BattlePassView& screen = Open();
    Press("TabMissions");
    EXPECT_EQ(screen.currentTab, BattlePass_ViewTabs::Tab_Missions);
    EXPECT_TRUE(screen._missionGroup->ActiveSelf());
    EXPECT_FALSE(screen._rewardGroup->ActiveSelf());
    EXPECT_TRUE(screen._lst_TabButtons[1]->_go_Select->ActiveSelf());
    EXPECT_FALSE(screen._lst_TabButtons[0]->_go_Select->ActiveSelf());

    // The daily login is done on the season's first day; a mission whose run the save lost reads as not started.
    auto& pass = *UserData::BattlePassData.Value();
    const auto& rows = Quillon::ConfigBattlePassMission::Instance().dataArray();
    const Screen_BPDailyMissionItem& login = *screen.MissionItems().front();
    EXPECT_EQ(login._missionDescriptionTxt->Value, "Say good morning to the valley");
    EXPECT_EQ(login._dailyProgressText->Value, "1/1");
    EXPECT_TRUE(login._checkDoneGO->ActiveSelf());
    const Screen_BPDailyMissionItem& harvest = *screen.MissionItems()[1];
    EXPECT_EQ(harvest._missionDescriptionTxt->Value, "Harvest 30 bunches of grapes");
    // Mission items follow the order of the config table, so rows[1] is the harvest shown by the
    // second item. The text drops the fraction, 12.7 reading as 12, while the slider keeps it:
    // 12.7 / 30 is about 0.423.
    pass.CurrentMissions.at(rows[1].ID).CurrentAmount = 12.7;
    UserData::BattlePassData.Raise();
    EXPECT_EQ(harvest._missionProgressText->Value, "12/30");
    EXPECT_NEAR(harvest._missionProgressSlider->Value, 12.7f / 30, 1e-4);
    pass.CurrentMissions.erase(rows[1].ID);
    UserData::BattlePassData.Raise();
    EXPECT_EQ(harvest._missionProgressText->Value, "0/30");
    EXPECT_EQ(harvest._dailyProgressText->Value, "0/3");
    EXPECT_FALSE(harvest._checkDoneGO->ActiveSelf());

    Frame();
    EXPECT_EQ(screen._missionRemainingTimeText->Value, "Mission refresh in: <color=#FF5A36>12h 0m 0s</color>");
    EXPECT_EQ(screen._remainingTimeText->Value, "Ends in: <color=#FF5A36>14d 0h</color>");
    Press("TabRewards");
    EXPECT_TRUE(screen._rewardGroup->ActiveSelf());
}

TEST_F(BattlePassScreenTest, BuyingExperienceCostsMoreEachTimeAndNeedsTheGems) {
    // No missions, so that spending pays no experience of its own.
    UserData::BattlePassData.Value()->CurrentMissions.clear();
    // The notification sent here also tells listeners about the missions cleared on the line
    // above.
    SetExp(0);
    UserData::Gem.SetAndRaise(260);
    Screen_BattlePassView& screen = Open();
    // The price climbs by 50 with each purchase: 260 - 100 leaves 160, and 160 - 150 leaves 10.
    // Each purchase adds 500 experience, so two of them make 1000, which is rank 3.
    for (int64_t gemsLeft : {160, 10}) {
        Press("BuyExp");
        RunFor(0.4f);
        ASSERT_NE(PopUp_Question_IconView::Find(ViewLayerType::Topmost), nullptr);
        Press("Yes");
        RunFor(0.5f);
        EXPECT_EQ(PopUp_Question_IconView::Find(ViewLayerType::Topmost), nullptr);
        EXPECT_EQ(Gems(), gemsLeft);
    }
    EXPECT_EQ(UserData::BattlePassData.Value()->Exp, 1000);
    EXPECT_EQ(screen._expProgresBars.front()->_levelText->Value, "Rank: 3");

    Press("BuyExp");
    RunFor(0.4f);
    ASSERT_NE(PopUp_Question_IconView::Find(ViewLayerType::Topmost), nullptr);
    // The third price is 200 against 10 gems. The dialog still opens, but its Yes cannot be
    // pressed, so the only way on is No, which must change neither gems nor experience.
    EXPECT_FALSE(Reachable("Yes")) << "200 gems are not there";
    Press("No");
    RunFor(0.5f);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(UserData::BattlePassData.Value()->Exp, 1000);
}

TEST_F(BattlePassScreenTest, ANewSeasonPaysWhatIsLeftAndRewritesTheDates) {
    // Rank LoopLevel is needed for the StartNew button to be there, and it leaves a full list of
    // reached rewards unclaimed.
    SetExp((LoopLevel() - 1) * 500);
    Screen_BattlePassView& screen = Open();
    const std::string dates = screen._timeFrameText->Value;
    EXPECT_EQ(dates, "Time frame: 1/5 - 1/19");
    // Moving the clock three days makes the new dates differ from the old: 1/5 becomes 1/8 and
    // 1/19 becomes 1/22. Without it, a time frame that was never rewritten would pass unnoticed.
    clock->Advance(3 * 86400.0);
    Press("StartNew");
    RunFor(0.4f);
    ASSERT_NE(Popup_QuestionView::Find(ViewLayerType::Topmost), nullptr);
    // Gems are read with the dialog already open, so the rise measured afterwards comes from the
    // confirmation alone.
    const int64_t gems = Gems();
    Press("Yes");
    RunFor(0.5f);
    EXPECT_GT(Gems(), gems) << "unclaimed rewards are paid out";
    EXPECT_EQ(UserData::BattlePassData.Value()->Level(), 1);
    EXPECT_TRUE(UserData::BattlePassData.Value()->ClaimedFreeRewards.empty());
    EXPECT_FALSE(screen._startNewBtn->ActiveSelf());
    EXPECT_EQ(screen._timeFrameText->Value, "Time frame: 1/8 - 1/22");
}

TEST_F(BattlePassScreenTest, Shots) {
    REQUIRE_GL();
    AddStandInWorld();
    SetExp(1250);
    Screen_BattlePassView& screen = Open();
    ShootAtEverySize("battlepass-rewards", 0.6f);
    // The last ranks and the loop row, the first of them claimed.
    UserData::BattlePassData.Value()->ClaimedFreeRewards.push_back(LoopLevel() - 1);
    SetExp(LoopLevel() * 500);
    // The height of all rows together, which takes the view to the far end of the list.
    screen._rewardMilestoneContainer->GetComponent<RectTransform>()->AnchoredPosition.y = 130.0f * LoopLevel();
    ShootAtEverySize("battlepass-loop", 0.3f);
    Press("TabMissions");
    ShootAtEverySize("battlepass-missions", 0.1f);
}
