// The special-delivery screens over the real tables and assets, driven by taps: the free box turning over, the tap
// that waits for it, gem boxes with and without the gems, ad boxes with ads that fail, are skipped or pay, the
// countdown, midnight while the screen is open and while it is closed, the milestone bar and its claims, the odds
// table's pages, and pictures of all three at every screen size.
#include "../../../engine/render/GlTestContext.h"
#include "../../services/offers/RecordedAds.h"
#include "../rewards/RewardsScreenFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/core/TextFormat.h"
#include "game/data/ConfigSpecialDelivery.h"
#include "game/services/PlatformPort.h"
#include "game/services/offers/SpecialDeliveryController.h"
#include "game/ui/offers/Popup_SpecialDeliveryInfoView.h"
#include "game/ui/offers/Screen_SpecialDeliveryRewardInfoView.h"
#include "game/ui/offers/Screen_SpecialDeliveryView.h"

#include <stdexcept>

using Quillon::UserData;

namespace {
// Turns a written local time into ticks, so a test can name the exact seconds on either side of
// midnight.
int64_t At(const char* iso) {
    int64_t t = 0;
    ticks::ParseIso(iso, t);
    return t;
}

struct SpecialDeliveryScreenTest : RewardsScreenFixture {
    SpecialDeliveryScreenTest() {
        // The test keeps its own hold on the ad service it installs, so it can fire the ad's
        // error, close or reward by hand, at the moment it chooses.
        ads = std::make_shared<RecordedAds>();
        PlatformPort::Install(ads);
        // The flag is static, shared by all boxes and not tied to one screen. A test that ended
        // while a box was turning would otherwise leave the next test's taps waiting.
        SlotOpenItem::IsOpening = false;
    }

    Screen_SpecialDeliveryView& Open() {
        Screen_SpecialDeliveryView::Show(ShowType::Change, ViewLayerType::Main, {});
        RunFor(0.4f);
        auto* screen = Screen_SpecialDeliveryView::Find(ViewLayerType::Main);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Looks the screen up on each call, so it also works after the screen was closed and shown
    // again. The screen must be up when it is called.
    SlotOpenItem& Slot(int index) {
        return *Screen_SpecialDeliveryView::Find(ViewLayerType::Main)->_slotOpenItems.at(static_cast<size_t>(index));
    }
    // A tap on the slot's button, where a finger would land.
    void TapSlot(int index) { TapNode(Slot(index)._button->GetNode()); }
    // Finds the button by its node and not by name, so boxes built alike are told apart. The rect
    // holds x, y, width and height: 100, 200, 60, 40 gives a tap at 130, 220. It returns right
    // after the tap, which may change the buttons on screen. A missing button is reported as a
    // failure.
    void TapNode(Node& node) {
        for (auto& button : ::UISystem::Buttons(scene))
            if (button.node == &node) {
                Tap({button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2});
                return;
            }
        ADD_FAILURE() << "no button " << node.Name();
    }
    // The button must be both enabled and uncovered. A button that isn't listed, such as a hidden
    // one, counts as false here and is no failure, unlike in TapNode.
    bool Interactable(Node& node) {
        for (auto& button : ::UISystem::Buttons(scene))
            if (button.node == &node) return button.interactable && button.reachable;
        return false;
    }
    // Asks the player's data and not the screen, so it tells when a box was really opened,
    // whatever is drawn.
    static bool Opened(int slot) { return UserData::SpecialDeliveryData.Value()->SlotOpenTime.contains(slot); }
    // Looks at the text's parent, because the label and the gem price each sit in a group that is
    // switched as a whole. A missing text counts as not shown.
    static bool Shown(const Ref<Text>& text) { return text && text->GetNode().Parent()->ActiveInHierarchy(); }
    // Replaces the count of opened boxes without opening any, then runs a frame so the buttons
    // follow the new state.
    void SetOpened(int count) {
        UserData::SpecialDeliveryData.Value()->CountOpened = count;
        UserData::SpecialDeliveryData.Raise();
        Frame();
    }

    std::shared_ptr<RecordedAds> ads;
};
} // namespace

TEST_F(SpecialDeliveryScreenTest, TheFreeBoxTurnsOverAndOpensWhileOtherTapsWait) {
    // Exactly the price of box 5, so when its tap does nothing below, a lack of gems can't be the
    // reason.
    UserData::Gem.Set(100);
    Open();
    SlotOpenItem& free = Slot(0);
    EXPECT_EQ(free._text->Value, "Free");
    EXPECT_TRUE(free._CardCover->GetNode().ActiveSelf());
    EXPECT_FALSE(free._CardReveal->GetNode().ActiveSelf());
    EXPECT_EQ(Slot(5)._textGemPrize->Value, "100");
    EXPECT_FALSE(Shown(Slot(5)._text));

    TapSlot(0);
    EXPECT_TRUE(SlotOpenItem::IsOpening);
    EXPECT_FALSE(free._button->GetNode().ActiveSelf());
    // Another box waits for this one.
    TapSlot(5);
    RunFor(0.5f);
    // The turn is still running after 0.5 s and over by 1.4 s. The box counts as opened only at
    // the end of it, not at the tap.
    EXPECT_FALSE(Opened(0));
    RunFor(0.9f);
    EXPECT_TRUE(Opened(0));
    EXPECT_FALSE(Opened(5));
    // Checked as "no less than 100" because the free box may itself pay gems. Less would mean that
    // the waiting box had been charged.
    EXPECT_EQ(UserData::Gem.Value() >= 100, true);
    EXPECT_FALSE(SlotOpenItem::IsOpening);

    // Opened: the box lies open with its rewards, and the greyed button counts down to 23:59:59.
    EXPECT_TRUE(free._CardReveal->GetNode().ActiveSelf());
    EXPECT_FALSE(free._CardCover->GetNode().ActiveSelf());
    EXPECT_TRUE(free._rewardItems[0]->GetNode().ActiveSelf());
    EXPECT_EQ(free._text->Value, "11:59:59");
    EXPECT_FALSE(Interactable(free._button->GetNode()));
    EXPECT_EQ(UserData::SpecialDeliveryData.Value()->CountOpened, 1);
    // RunFor plays frames but does not move this clock, so the second is taken off by hand. With
    // 11:59:59 left until 23:59:59, the clock stands at noon.
    clock->Advance(1);
    RunFor(1.0f);
    EXPECT_EQ(free._text->Value, "11:59:58");
}

TEST_F(SpecialDeliveryScreenTest, AGemBoxNeedsItsPriceAtTheTapAndAgainAtThePayment) {
    // One gem short of the price of 25. With exactly 25 the box can be tapped, so the price itself
    // is enough.
    UserData::Gem.Set(24);
    Open();
    EXPECT_FALSE(Interactable(Slot(3)._button->GetNode()));
    UserData::Gem.Set(25);
    Frame();
    ASSERT_TRUE(Interactable(Slot(3)._button->GetNode()));
    TapSlot(3);
    RunFor(1.4f);
    ASSERT_TRUE(Opened(3));
    // The box may pay out gems, so an empty balance can't be expected: 25 are paid, leaving 0, and
    // a win of 10 gems would then leave 10.
    const auto& got = UserData::SpecialDeliveryData.Value()->SlotOpenedReward.at(3);
    const double gemsWon = got.front().RewardType == RewardType::Gem ? got.front().Value : 0;
    EXPECT_EQ(UserData::Gem.Value(), gemsWon);
    // Opened, it shows the countdown, not the price.
    EXPECT_TRUE(Shown(Slot(3)._text));
    EXPECT_FALSE(Shown(Slot(3)._textGemPrize));

    // The gems go elsewhere while the box turns: nothing is paid or opened, and the box is whole again.
    UserData::Gem.Set(50);
    Frame();
    TapSlot(4);
    RunFor(0.6f);
    // Falls partway through the turn: 50 gems were enough when the box was tapped, but 10 are not
    // when it comes to paying.
    UserData::Gem.Set(10);
    RunFor(0.8f);
    EXPECT_FALSE(Opened(4));
    EXPECT_EQ(UserData::Gem.Value(), 10);
    EXPECT_TRUE(Slot(4)._CardCover->GetNode().ActiveSelf());
    // A cover left half faded would still count as active, so its opacity is checked on its own.
    EXPECT_EQ(Slot(4)._CardCover->GetNode().GetComponent<CanvasGroup>()->Alpha, 1);
    EXPECT_TRUE(Slot(4)._button->GetNode().ActiveSelf());
    EXPECT_TRUE(Shown(Slot(4)._textGemPrize));
    EXPECT_FALSE(SlotOpenItem::IsOpening);
}

TEST_F(SpecialDeliveryScreenTest, AnAdBoxOpensOnlyOnTheAdsReward) {
    // With no ad ready, the box can't be tapped and its ad icon is hidden. Both must come back on
    // the next frame once an ad is there, without the screen being reopened.
    ads->ready = false;
    Open();
    EXPECT_FALSE(Interactable(Slot(1)._button->GetNode()));
    EXPECT_FALSE(Slot(1)._adsIcon->ActiveSelf());
    // The free box has no ad icon at all, so the field is null and not just a hidden node.
    EXPECT_EQ(Slot(0)._adsIcon, nullptr);
    ads->ready = true;
    Frame();
    EXPECT_TRUE(Slot(1)._adsIcon->ActiveSelf());
    EXPECT_EQ(Slot(1)._text->Value, "Open");

    TapSlot(1);
    EXPECT_TRUE(SlotOpenItem::IsOpening);
    // A failed ad and one closed without a reward must both release the shared flag; if they
    // didn't, the next tap would be ignored and no box could be opened.
    ads->error(std::runtime_error("No ads available"));
    EXPECT_FALSE(SlotOpenItem::IsOpening);
    TapSlot(1);
    ads->close();
    EXPECT_FALSE(SlotOpenItem::IsOpening);
    EXPECT_FALSE(Opened(1));

    TapSlot(1);
    ads->reward();
    // Opened at the reward; during the reveal other boxes may be tapped already.
    EXPECT_TRUE(Opened(1));
    EXPECT_FALSE(SlotOpenItem::IsOpening);
    RunFor(1.4f);
    EXPECT_TRUE(Slot(1)._CardReveal->GetNode().ActiveSelf());
    EXPECT_TRUE(Slot(1)._rewardItems[0]->GetNode().ActiveSelf());
}

TEST_F(SpecialDeliveryScreenTest, MidnightClosesTheBoxesWhetherTheScreenIsOpenOrNot) {
    // Five seconds are enough although the turn takes longer, because the clock stands still while
    // frames run. The box is therefore opened on 5 January, and the jump to 00:00:01 crosses into
    // the next day.
    clock->SetLocal(At("2026-01-05T23:59:55"));
    Time::Reset();
    Open();
    TapSlot(0);
    RunFor(1.4f);
    ASSERT_TRUE(Opened(0));
    clock->SetLocal(At("2026-01-06T00:00:01"));
    // Nothing is tapped or raised after the jump, so the open screen has to notice the new day on
    // its own.
    RunFor(0.2f);
    // Drawn closed again: no countdown left, the cover and the button back.
    EXPECT_FALSE(Opened(0));
    EXPECT_FALSE(Slot(0).IsCountingDown());
    EXPECT_EQ(Slot(0)._text->Value, "Free");
    EXPECT_TRUE(Slot(0)._CardCover->GetNode().ActiveSelf());
    EXPECT_TRUE(Interactable(Slot(0)._button->GetNode()));

    TapSlot(0);
    RunFor(1.4f);
    ASSERT_TRUE(Opened(0));
    Screen_SpecialDeliveryView::Close(ViewLayerType::Main);
    RunFor(0.5f);
    clock->SetLocal(At("2026-01-07T08:00:00"));
    Frame();
    // Opened the next day, the screen shows today's boxes from its first picture on.
    Screen_SpecialDeliveryView::Show(ShowType::Change, ViewLayerType::Main, {});
    // No frame runs between Show and these checks, so boxes put right only in a later update would
    // still show yesterday's rewards here.
    auto* screen = Screen_SpecialDeliveryView::Find(ViewLayerType::Main);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_slotOpenItems[0]->_text->Value, "Free");
    EXPECT_FALSE(screen->_slotOpenItems[0]->_rewardItems[0]->GetNode().ActiveSelf());
}

TEST_F(SpecialDeliveryScreenTest, TheMilestoneFillsShakesAndClaims) {
    const auto& levels = Quillon::ConfigSpecialDelivery::Instance().Index();
    // Taken from the table, so the test follows changes to it. Halves are whole numbers: a claim
    // at 5 boxes gives 2, and the text "2/5".
    const int claim = levels.at(1).SlotClaim;
    Screen_SpecialDeliveryView& screen = Open();
    SetOpened(claim / 2);
    EXPECT_EQ(screen._progressTxt->Value, std::to_string(claim / 2) + "/" + std::to_string(claim));
    // The bar glides to its new value, so the test reads where it is heading and not what it shows
    // after one frame.
    EXPECT_FLOAT_EQ(screen._progress->Target(), static_cast<float>(claim / 2) / static_cast<float>(claim));
    EXPECT_FALSE(screen.IsShaking());
    EXPECT_FALSE(screen._claimMilestoneMessage->ActiveSelf());
    EXPECT_EQ(screen._grayscaleImgEffecteds.front()->GreyAmount, 1);
    EXPECT_EQ(screen._curLevel->Value, "Level 1");
    EXPECT_FALSE(Interactable(screen._milestoneRewardItem->GetNode()));

    // Two boxes more than needed: claiming takes off only the level's own number and carries the
    // rest over. With a claim at 5, 7 boxes leave 2 for level 2.
    SetOpened(claim + 2);
    EXPECT_TRUE(screen.IsShaking());
    EXPECT_TRUE(screen._claimMilestoneMessage->ActiveSelf());
    EXPECT_EQ(screen._grayscaleImgEffecteds.front()->GreyAmount, 0);
    ASSERT_TRUE(Interactable(screen._milestoneRewardItem->GetNode()));

    // The first milestone is a chest: it opens on its own screen, with no reward card.
    const bool chest = levels.at(1).Reward == RewardType::Chest;
    TapNode(screen._milestoneRewardItem->GetNode());
    RunFor(0.3f);
    EXPECT_EQ(UserData::SpecialDeliveryData.Value()->Level, 2);
    EXPECT_EQ(UserData::SpecialDeliveryData.Value()->CountOpened, 2);
    EXPECT_EQ(screen._curLevel->Value, "Level 2");
    EXPECT_FALSE(screen.IsShaking());
    EXPECT_FALSE(screen._claimMilestoneMessage->ActiveSelf());
    EXPECT_EQ(Screen_SpecialDeliveryRewardInfoView::Find(ViewLayerType::Topmost) != nullptr, !chest);

    // Any other reward shows its card.
    SetOpened(levels.at(2).SlotClaim);
    TapNode(screen._milestoneRewardItem->GetNode());
    RunFor(0.4f);
    auto* info = Screen_SpecialDeliveryRewardInfoView::Find(ViewLayerType::Topmost);
    ASSERT_NE(info, nullptr);
    // A single reward fills the first place on the card, and the second must be hidden and not
    // left showing an empty item.
    EXPECT_TRUE(info->_openReward->_rewardItems[0]->GetNode().ActiveSelf());
    EXPECT_FALSE(info->_openReward->_rewardItems[1]->GetNode().ActiveSelf());
    Press("Take");
    RunFor(0.4f);
    EXPECT_EQ(Screen_SpecialDeliveryRewardInfoView::Find(ViewLayerType::Topmost), nullptr);

    // Past the last level the bar reads "Max".
    auto record = UserData::SpecialDeliveryData.Value();
    // The record is marked as finished and the level is moved one past the table's last: with ten
    // levels, to 11. There is no row to take a number from there, so the bar must be full and read
    // "Max".
    record->AtMax = true;
    SpecialDeliveryController::Instance().CheatLevel("l=" + std::to_string(levels.size() + 1));
    Frame();
    EXPECT_EQ(screen._progressTxt->Value, "Max");
    EXPECT_FLOAT_EQ(screen._progress->Target(), 1);
}

TEST_F(SpecialDeliveryScreenTest, BoxesOpenedBeforeTheScreenFillItsBarOnceItIsUp) {
    const int claim = Quillon::ConfigSpecialDelivery::Instance().Index().at(1).SlotClaim;
    // Set without Raise and before the screen exists, so no change reaches it. The screen has to
    // read the count itself when it opens.
    UserData::SpecialDeliveryData.Value()->CountOpened = claim / 2;
    Screen_SpecialDeliveryView& screen = Open();
    // Long enough for the bar to finish its glide. The checks below read the values actually
    // drawn, where the milestone test reads only the target.
    RunFor(2.0f);
    const float half = static_cast<float>(claim / 2) / static_cast<float>(claim);
    EXPECT_NEAR(screen._progress->SliderValue, half, 0.01f);
    EXPECT_NEAR(screen._progress->ImageProgressBar->FillAmount, half, 0.01f);
}

TEST_F(SpecialDeliveryScreenTest, TheOddsPageThroughTheLevelsAndStayWithinThem) {
    Screen_SpecialDeliveryView& screen = Open();
    TapNode(screen._info->GetNode());
    RunFor(0.4f);
    auto* odds = Popup_SpecialDeliveryInfoView::Find(ViewLayerType::Topmost);
    ASSERT_NE(odds, nullptr);
    const auto& rows = Quillon::ConfigSpecialDeliveryReward::Instance().dataArray();
    // A row holds one ratio for each level, so the length of its list is the number of pages.
    const int levels = static_cast<int>(rows.front().RewardRatio.size());
    EXPECT_EQ(odds->_levelTxt->Value, "Fortune Level 1");
    EXPECT_FALSE(odds->_levelBtns[0]->GetNode().ActiveSelf());
    // Ratios are stored as fractions and shown as percentages with two decimals: 0.125 reads
    // 12.50%.
    EXPECT_EQ(odds->_items[0]->_percentage->Value, TextFormat::Format("{0:F2}%", {rows[0].RewardRatio[0] * 100.0f}));

    // One tap fewer than there are levels leads from the first page to the last. If the button
    // vanished too early, TapNode would report it.
    for (int n = 1; n < levels; ++n)
        TapNode(odds->_levelBtns[1]->GetNode());
    EXPECT_EQ(odds->_levelTxt->Value, "Fortune Level " + std::to_string(levels));
    EXPECT_FALSE(odds->_levelBtns[1]->GetNode().ActiveSelf());
    EXPECT_TRUE(odds->_levelBtns[0]->GetNode().ActiveSelf());
    // The button is hidden on the last page, so the method is called directly to check that it
    // stops there too. ShownLevel counts from 0 while the title counts from 1, hence levels - 1.
    odds->NextLevel();
    EXPECT_EQ(odds->ShownLevel(), levels - 1);
    TapNode(odds->_levelBtns[0]->GetNode());
    EXPECT_EQ(odds->ShownLevel(), levels - 2);

    // A level past the odds given opens on the last page.
    Popup_SpecialDeliveryInfoView::Close(ViewLayerType::Topmost);
    RunFor(0.4f);
    SpecialDeliveryController::Instance().CheatLevel("l=" + std::to_string(levels + 3));
    Popup_SpecialDeliveryInfoView::Show(ShowType::Push, ViewLayerType::Topmost, {});
    odds = Popup_SpecialDeliveryInfoView::Find(ViewLayerType::Topmost);
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->ShownLevel(), levels - 1);
}

TEST_F(SpecialDeliveryScreenTest, Shots) {
    REQUIRE_GL();
    AddStandInWorld();
    // The clock is set to a fixed time, so the countdowns look the same on every run: from
    // 15:24:10 there are 08:35:49 left until 23:59:59.
    clock->SetLocal(At("2026-01-05T15:24:10"));
    Time::Reset();
    UserData::Gem.Set(60);
    Screen_SpecialDeliveryView& screen = Open();
    // Opens one box of each kind: free, by ad and for gems, the last paid from the 60 gems. Each
    // run of 1.6 s lets the turn finish, since a tap during a turn would be ignored.
    TapSlot(0);
    RunFor(1.6f);
    TapSlot(1);
    ads->reward();
    RunFor(1.6f);
    TapSlot(3);
    RunFor(1.6f);
    ShootAtEverySize("special-delivery", 0.3f);

    // Replaces the boxes counted so far with exactly the number for the first claim, so the
    // picture shows the bar full and the reward ready.
    SetOpened(Quillon::ConfigSpecialDelivery::Instance().Index().at(1).SlotClaim);
    RunFor(0.5f);
    ShootAtEverySize("special-delivery-claim", 0.3f);

    TapNode(screen._info->GetNode());
    ShootAtEverySize("special-delivery-odds", 0.4f);
    // The odds popup and the reward card share the Topmost layer, so the first is closed and given
    // time to leave before the second is shown.
    Popup_SpecialDeliveryInfoView::Close(ViewLayerType::Topmost);
    RunFor(0.4f);
    // The reward is written out by hand and not won from a box, so the picture does not depend on
    // a draw.
    Screen_SpecialDeliveryRewardInfoView::Show(
        ShowType::Push, ViewLayerType::Topmost,
        {std::vector<RewardData>{{RewardType::ManagerCard, 3, "Mng_Sales_Stars"}}});
    ShootAtEverySize("special-delivery-reward", 0.4f);
}
