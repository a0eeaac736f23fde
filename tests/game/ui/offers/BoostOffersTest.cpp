// The boost offers over the first map, driven by taps: each popup accepts through its ad only when the ad was
// watched (a skipped or failed ad leaves it open), declines through its own button, and tells its service; the
// investor's coins, the extra wagon's crates, the main screen's icons and events, and the double-coins screen with
// its banked time and big chest. Pictures of every popup and of the screen.
#include "../../../engine/render/GlTestContext.h"
#include "../orders/OrderBoardFixture.h"

#include "game/common/DoubleExtensions.h"
#include "game/platform/local/LocalAdCard.h"
#include "game/platform/local/LocalAdNetwork.h"
#include "game/services/offers/DoubleMoneyController.h"
#include "game/services/offers/DoubleSpeedController.h"
#include "game/services/offers/ExtraLogManager.h"
#include "game/services/offers/FlashSaleManager.h"
#include "game/services/offers/VipInvestorController.h"
#include "game/ui/common/RewardedAdsButton.h"
#include "game/ui/main/MainGameView.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/offers/Popup_DoubleSpeedView.h"
#include "game/ui/offers/Popup_ExtraLogView.h"
#include "game/ui/offers/Popup_FlashSaleView.h"
#include "game/ui/offers/Popup_VipInvestorView.h"
#include "game/ui/offers/Screen_DoubleMoneyView.h"

using Quillon::UserData;

namespace {
// Runs the popups with the local ad network behind them, so an ad is really shown and waited out,
// and its ending is chosen by the test.
struct BoostOffersTest : OrderBoardFixture {
    BoostOffersTest() {
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
        // The ad buttons ask this hook whether an ad can be watched. It is set before any popup
        // opens, so that their buttons follow the ads manager from the start.
        RewardedAdsButton::SetAvailability([] { return AdsManager::Instance().IsRewardedAdsAvailable(); });
        ReadyAds();
    }
    // The hook is static and would outlive this test, so it is taken out again before the next one
    // starts.
    ~BoostOffersTest() override { RewardedAdsButton::SetAvailability(nullptr); }
    // Gives the popup 0.4 s to come up and returns null if it isn't on the Main layer, so callers
    // that use the result assert on it first.
    template <class Popup>
    Popup* Open() {
        Popup::Show(ShowType::Change, ViewLayerType::Main, {});
        RunFor(0.4f);
        return Popup::Find(ViewLayerType::Main);
    }
    // Plays one ad through to the given ending. The ending is set before the tap, and the wait
    // covers the whole card plus a second for the popup to react. Afterwards the ending goes back
    // to Reward and a new ad is made ready, so a skip or failure does not carry over to the next
    // ad.
    void WatchAd(AdEnding ending) {
        LocalAdNetwork::Instance().SetEnding(ending);
        Press("WatchAds");
        RunFor(LocalAdCard::Duration + 1.0f);
        LocalAdNetwork::Instance().SetEnding(AdEnding::Reward);
        ReadyAds();
    }
    // Puts a number of crates on offer. Amount is the offer, while RemainingLog is what the player
    // has received, and it stays 0 until an ad is watched.
    static void OfferCrates(int amount) {
        UserData::ExtraLogData.Value()->Amount = amount;
        UserData::ExtraLogData.Raise();
    }
};
} // namespace

TEST_F(BoostOffersTest, TheExtraWagonComesOnlyForAWatchedAd) {
    OfferCrates(25);
    auto* popup = Open<Popup_ExtraLogView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->DesciptionTxt->Value, "Purchase a buckboard wagon of 25 crates of grapes");
    EXPECT_EQ(popup->NumGrapeTxt->Value, "25");
    EXPECT_TRUE(ExtraLogManager::Instance().WaitWatchAds) << "the offer holds while the popup is up";

    // Both bad endings are played on the same open popup before the good one, so the reward at the
    // end also shows that neither of them used up the offer.
    for (AdEnding ending : {AdEnding::Skip, AdEnding::Fail}) {
        WatchAd(ending);
        EXPECT_NE(Popup_ExtraLogView::Find(ViewLayerType::Main), nullptr) << static_cast<int>(ending);
        EXPECT_EQ(UserData::ExtraLogData.Value()->RemainingLog, 0);
    }
    WatchAd(AdEnding::Reward);
    EXPECT_EQ(UserData::ExtraLogData.Value()->RemainingLog, 25);
    EXPECT_FALSE(ExtraLogManager::Instance().WaitWatchAds);
    EXPECT_EQ(Popup_ExtraLogView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(BoostOffersTest, EachPopupDeclinesThroughItsOwnButtonAndTellsItsService) {
    OfferCrates(20);
    ASSERT_NE(Open<Popup_ExtraLogView>(), nullptr);
    // Press goes by the button's name, and every popup here has a "Close", so each one must be
    // gone before the next is opened.
    Press("Close");
    RunFor(0.5f);
    EXPECT_EQ(Popup_ExtraLogView::Find(ViewLayerType::Main), nullptr);
    EXPECT_EQ(UserData::ExtraLogData.Value()->Amount, 0) << "the offer was withdrawn";

    // The sale is made available by hand, so that the false read after the decline is the
    // decline's work and not the starting state.
    FlashSaleManager::Instance().CanActiveFlashSale.Set(true);
    ASSERT_NE(Open<Popup_FlashSaleView>(), nullptr);
    Press("Close");
    RunFor(0.5f);
    EXPECT_EQ(Popup_FlashSaleView::Find(ViewLayerType::Main), nullptr);
    EXPECT_FALSE(FlashSaleManager::Instance().CanActiveFlashSale.Value());
    EXPECT_EQ(UserData::FlashSaleTriggerTick.Value(), -1);

    VipInvestorController::Instance().SetAvailable(true);
    ASSERT_NE(Open<Popup_VipInvestorView>(), nullptr);
    Press("Close");
    RunFor(0.5f);
    EXPECT_EQ(Popup_VipInvestorView::Find(ViewLayerType::Main), nullptr);
    EXPECT_FALSE(VipInvestorController::Instance().Available());
    // Declining stamps the cooldown with the current time. A second of tolerance covers the time
    // that may pass between the stamp and this reading.
    EXPECT_NEAR(static_cast<double>(UserData::VipInvestorTickCooldown.Value()),
                static_cast<double>(Time::NowLocalTicks()), static_cast<double>(ticks::PerSecond));

    ASSERT_NE(Open<Popup_DoubleSpeedView>(), nullptr);
    Press("Close");
    RunFor(0.5f);
    EXPECT_EQ(Popup_DoubleSpeedView::Find(ViewLayerType::Main), nullptr);
    EXPECT_EQ(DoubleSpeedController::Instance().CurState(), DoubleSpeedController::State::Cooldown);
}

TEST_F(BoostOffersTest, AcceptingByAdRunsTheOfferAndClosesThePopup) {
    ASSERT_NE(Open<Popup_FlashSaleView>(), nullptr);
    WatchAd(AdEnding::Reward);
    // ActiveFlashSale marks a sale that is running, unlike CanActiveFlashSale, the flag that a
    // decline clears.
    EXPECT_TRUE(FlashSaleManager::Instance().ActiveFlashSale.Value());
    EXPECT_EQ(Popup_FlashSaleView::Find(ViewLayerType::Main), nullptr);

    ASSERT_NE(Open<Popup_DoubleSpeedView>(), nullptr);
    WatchAd(AdEnding::Reward);
    EXPECT_EQ(DoubleSpeedController::Instance().CurState(), DoubleSpeedController::State::Active);
    EXPECT_EQ(Popup_DoubleSpeedView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(BoostOffersTest, TheInvestorPaysTheRewardHeShowedAndOnlyHisOwnCloseSendsHimAway) {
    // The reward is measured against the income, so the map is given one; with none, the lower
    // bound below would say little. At 600 coins a minute the bound is 10 times BONUS_MIN.
    CoinManager::Instance().CurrentMapData()->CoinPerMin = 600;
    VipInvestorController& investor = VipInvestorController::Instance();
    investor.SetAvailable(true);
    auto* popup = Open<Popup_VipInvestorView>();
    ASSERT_NE(popup, nullptr);
    // Read once and kept, because the text on the popup and the coins paid after the ad must both
    // match this same figure.
    const double reward = investor.GetReward();
    EXPECT_GE(reward, CoinManager::Instance().IncomePerMin() / 60 * VipInvestorController::BONUS_MIN);
    EXPECT_EQ(popup->_reward->Value, DoubleExtensions::ConvertToString(reward));

    // Another screen's "Close" reaches this popup too; it must not send the investor away.
    popup->OnEvent(nullptr, UIEventType::ButtonClicked, "Close", {"Screen_Setting"});
    EXPECT_TRUE(investor.Available());

    // Taken just before the ad, so the difference afterwards is the investor's payment alone.
    const double coins = CoinManager::Instance().TotalCoin();
    WatchAd(AdEnding::Reward);
    EXPECT_DOUBLE_EQ(CoinManager::Instance().TotalCoin(), coins + reward);
    EXPECT_FALSE(investor.Available());
    EXPECT_EQ(Popup_VipInvestorView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(BoostOffersTest, TheMainScreenShowsTheRunningOffersAndOpensTheirPopups) {
    // Switched off before the screen opens, so the icon can only appear through the change made
    // further down, while the screen is already listening.
    ExtraLogManager::Instance().CanActiveExtraLog.Set(false);
    MainGameView::Show(ShowType::Change, ViewLayerType::Main);
    RunFor(0.3f);
    auto* main = MainGameView::Find(ViewLayerType::Main);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->ExtraLogContainer->ActiveSelf());
    OfferCrates(22);
    ExtraLogManager::Instance().CanActiveExtraLog.Set(true);
    // The ring shows the share of time left: 7.5 fills half of it, so a full ring stands for 15.
    ExtraLogManager::Instance().CooldownTimeExpireExtraLog.Set(7.5f);
    EXPECT_TRUE(main->ExtraLogContainer->ActiveSelf());
    EXPECT_FLOAT_EQ(main->ExtraLogCooldownImg->Value, 0.5f);

    FlashSaleManager::Instance().CanActiveFlashSale.Set(true);
    FlashSaleManager::Instance().ActiveFlashSale.Set(true);
    // The fraction is dropped, not rounded: 75.9 seconds read 01:15 and not 01:16.
    FlashSaleManager::Instance().CooldownTime.Set(75.9f);
    EXPECT_TRUE(main->FlashSaleContainer->ActiveSelf());
    // The title makes way for the countdown while a sale is running.
    EXPECT_FALSE(main->FlashSaleTitleTxt->GetNode().ActiveSelf());
    EXPECT_EQ(main->FlashSaleCooldownTxt->Value, "01:15");
    FlashSaleManager::Instance().ActiveFlashSale.Set(false);
    FlashSaleManager::Instance().CanActiveFlashSale.Set(false);

    // The double-speed icon opens its popup only while it shows.
    ASSERT_NE(DoubleSpeedController::Instance().CurState(), DoubleSpeedController::State::Appear);
    // The event is sent by hand because an icon that isn't shown can't be tapped. The handler
    // itself has to check the state and ignore it.
    main->OnEvent(nullptr, UIEventType::ButtonClicked, "DoubleSpeed", {});
    RunFor(0.3f);
    EXPECT_EQ(Popup_DoubleSpeedView::Find(ViewLayerType::Main), nullptr);

    // A real tap on the icon's disc, so this also checks that nothing on the main screen covers
    // it.
    Tap(main->ExtraLogContainer->Find("Disc")->GetComponent<RectTransform>()->ScreenCenter());
    RunFor(0.4f);
    EXPECT_NE(Popup_ExtraLogView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(BoostOffersTest, TheDoubleCoinsScreenShowsTheBankedTimeAndTheBigChest) {
    DoubleMoneyController& offer = DoubleMoneyController::Instance();
    // Init comes before the purchase, because the controller learns of it through the map's
    // events. Buying this vehicle is what unlocks the offer.
    offer.Init();
    MapEvent bought(MapEvent::MapEventType::BuyVehicle, DoubleMoneyController::UNLOCK_VEHICLE);
    Map::Events().HandleEvent(bought);
    // This points at the live record, not a copy, so edits made through it take effect in place.
    // The screen redraws only when Raise announces them.
    auto record = UserData::DoubleMoneyData.Value();
    record->TickAccumulate = 3 * ticks::PerHour;
    UserData::DoubleMoneyData.Raise();
    auto* screen = Open<Screen_DoubleMoneyView>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(offer.IsUnlock());
    EXPECT_EQ(screen->_accuActiveTime->Value, "03:00:00");
    // Three banked hours fill half the slider and six fill it, so the bar's full length stands for
    // six hours.
    EXPECT_FLOAT_EQ(screen->_accumulateTimeSlider->Value, 0.5f);
    EXPECT_TRUE(screen->_watchAdsBtn->Interactable);
    record->TickAccumulate = 6 * ticks::PerHour;
    UserData::DoubleMoneyData.Raise();
    EXPECT_FLOAT_EQ(screen->_accumulateTimeSlider->Value, 1.0f);
    // Asserted before the marks are indexed, since a shorter list would be read past its end. Each
    // mark shows the entry of OpenedAdsTime at its own position.
    ASSERT_EQ(screen->_togles.size(), 3u);
    record->OpenedAdsTime = {true, true, false};
    UserData::DoubleMoneyData.Raise();
    EXPECT_TRUE(screen->_togles[0]->IsOn);
    EXPECT_TRUE(screen->_togles[1]->IsOn);
    EXPECT_FALSE(screen->_togles[2]->IsOn);
    // The marks only report which ads were watched, so the player must not be able to switch them
    // by tapping.
    EXPECT_FALSE(screen->_togles[0]->Interactable);

    // A claimed chest hides the marks and shows its wait, which never reads below nothing.
    record->ClaimedBigChest = true;
    // The chest's wait is eight hours from the last collection: two hours gone leave 06:00:00.
    // Nine hours gone would leave minus one, which has to read 00:00:00.
    record->LastTimeCollectBigChest = Time::NowLocalTicks() - 2 * ticks::PerHour;
    UserData::DoubleMoneyData.Raise();
    EXPECT_FALSE(screen->_togles[0]->GetNode().Parent()->ActiveSelf());
    EXPECT_TRUE(screen->_cdChestTime->GetNode().ActiveSelf());
    EXPECT_EQ(screen->_cdChestTime->Value, "Next reward available in 06:00:00");
    record->LastTimeCollectBigChest = Time::NowLocalTicks() - 9 * ticks::PerHour;
    UserData::DoubleMoneyData.Raise();
    EXPECT_EQ(screen->_cdChestTime->Value, "Next reward available in 00:00:00");
}

TEST_F(BoostOffersTest, Shots) {
    REQUIRE_GL();
    AddStandInWorld();
    OfferCrates(25);
    // Set before the investor's popup opens, so the reward in its picture is worked out from a
    // real income.
    CoinManager::Instance().CurrentMapData()->CoinPerMin = 600;
    Open<Popup_ExtraLogView>();
    ShootAtEverySize("offer-extralog", 0.4f);
    Open<Popup_VipInvestorView>();
    ShootAtEverySize("offer-vipinvestor", 0.4f);
    Open<Popup_FlashSaleView>();
    ShootAtEverySize("offer-flashsale", 0.4f);
    Open<Popup_DoubleSpeedView>();
    ShootAtEverySize("offer-doublespeed", 0.4f);
    DoubleMoneyController::Instance().Init();
    // The same purchase as in the test above: without it the offer would still be locked in the
    // picture.
    MapEvent bought(MapEvent::MapEventType::BuyVehicle, DoubleMoneyController::UNLOCK_VEHICLE);
    Map::Events().HandleEvent(bought);
    auto record = UserData::DoubleMoneyData.Value();
    // Two and a quarter hours of the six put the slider at 37.5%, neither empty nor full in the
    // picture.
    record->TickAccumulate = 2 * ticks::PerHour + 15 * ticks::PerMinute;
    record->OpenedAdsTime = {true, true, false};
    UserData::DoubleMoneyData.Raise();
    UserData::TutorialData.Value()->Completed.push_back(TutorialStep::Manager3);
    UserData::TutorialData.Raise();
    Open<Screen_DoubleMoneyView>();
    ShootAtEverySize("offer-doublemoney", 0.4f);
}
