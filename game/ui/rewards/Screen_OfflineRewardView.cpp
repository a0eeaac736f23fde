/*
 * Shows what was earned during an absence and pays it out through one of three buttons. InitUI
 * reads the income once and keeps it in rewardCoinOffline; the payouts multiply that stored
 * figure, so they match the amount on the screen. Showing, shared with the controller, is raised
 * in InitUI and dropped in Close, or in OnDestroyed when no close came first. Each payout ends in
 * Close, which also restarts the clock for the next absence.
 */
#include "game/ui/rewards/Screen_OfflineRewardView.h"

#include "engine/base/Time.h"
#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/model/UserData.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/services/ScreenPort.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TrackingManager.h"

REGISTER_COMPONENT(Screen_OfflineRewardView)

using Quillon::UserData;

// Whole-number division drops the seconds rather than rounding them: 7,500 seconds away is 125
// minutes and reads "2H 5M". An absence shorter than a day keeps the short form even when days are
// asked for.
std::string Screen_OfflineRewardView::TimeText(int64_t ticks, bool withDays) {
    const int64_t days = ticks / ticks::PerDay;
    const int64_t hours = ticks / ticks::PerHour % 24;
    const int64_t minutes = ticks / ticks::PerMinute % 60;
    if (withDays && days > 0) return TextFormat::Format("{0}D {1}H {2}M", days, hours, minutes);
    return TextFormat::Format("{0}H {1}M", hours, minutes);
}

// ---- Opening -------------------------------------------------------------------------------------------------------

void Screen_OfflineRewardView::InitUI() {
    BaseView::InitUI();
    const OfflineIncome income = CoinManager::Instance().GetOfflaneRewardInfo();
    if (_exceedTime) _exceedTime->SetActive(true);
    // OfflineLimit is held in minutes while TimeText takes ticks, hence the factor; a limit of 120
    // reads "2H 0M".
    const std::string limit = TimeText(UserData::OfflineLimit.Value() * ticks::PerMinute, false);
    if (_incomeLimitTitle) _incomeLimitTitle->Value = "Limit " + limit + " ";
    if (_incomeLimitDesc)
        _incomeLimitDesc->Value =
            "You've been away for " + TimeText(income.AwayTicks, true) + " but your factory only operated for " + limit;
    if (_incomeReceive) _incomeReceive->Value = DoubleExtensions::ConvertToString(income.Coins);
    if (_notEnoughGemGo) _notEnoughGemGo->SetActive(false);
    rewardCoinOffline = income.Coins;
    _canWatchAds = true;
    // Raised together with _holdsShowing, so that this screen later clears only a flag it set
    // itself.
    Screen_OfflineRewardController::Showing = true;
    _holdsShowing = true;
}

// ---- Collecting ----------------------------------------------------------------------------------------------------

bool Screen_OfflineRewardView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                       const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "WatchAds") {
        WatchAds();
        return true;
    }
    if (eventName == "SpendGem") {
        SpendGem();
        return true;
    }
    if (eventName == "Continue") {
        Continue();
        return true;
    }
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_OfflineRewardView::WatchAds() {
    if (!_canWatchAds) return;
    // A failed or skipped ad spends the option all the same.
    _canWatchAds = false;
    // Worked out now and captured by value, because the callback may run after the screen, and its
    // rewardCoinOffline, are gone.
    const double reward = rewardCoinOffline * 2;
    AdsActionManager::ShowRewardedAds(RewardedAdsPlacement::DoubleOfflineReward,
                                      [reward, screen = Ref<Screen_OfflineRewardView>(this)] {
                                          // Earned is earned, even when the screen has gone meanwhile.
                                          CoinManager::Instance().AddIncome(reward, true);
                                          if (screen) screen->Close(nullptr, true);
                                      });
}

void Screen_OfflineRewardView::SpendGem() {
    const int64_t gems = UserData::Gem.Value();
    const int64_t price = Screen_OfflineRewardController::PRICE_X3_GEM;
    // With 19 gems only the hint appears and the screen stays open for another choice; with
    // exactly 20 the purchase goes through and leaves 0.
    if (gems < price) {
        if (_notEnoughGemGo) _notEnoughGemGo->SetActive(true);
        return;
    }
    UserData::Gem.SetAndRaise(gems - price);
    TrackingManager::Instance().Track(TrackingPlacement::Main, TrackingBehavior::SpendResource,
                                      {static_cast<double>(price), RewardType::Gem});
    CoinManager::Instance().AddIncome(rewardCoinOffline * 3, true);
    Close(nullptr, true);
}

void Screen_OfflineRewardView::Continue() {
    CoinManager::Instance().AddIncome(rewardCoinOffline, true);
    // The effect is handed this screen's node, so it is started before the close begins.
    ScreenPort::Get().PlayFX_Reward(RewardType::Coin, Ref<Node>(&GetNode()), "", rewardCoinOffline, {});
    Close(nullptr, true);
}

// ---- Closing -------------------------------------------------------------------------------------------------------

void Screen_OfflineRewardView::Close(std::function<void()> callBack, bool playAnimOut) {
    // A repeated call during the closing animation neither stamps the time again nor passes its
    // callBack on.
    if (IsClosing()) return;
    BaseView::Close(std::move(callBack), playAnimOut);
    Screen_OfflineRewardController::Showing = false;
    _holdsShowing = false;
    // Available measures the absence from this stamp, so right after closing it finds less than
    // the two minutes needed and the screen does not come straight back.
    UserData::LastOnlineTime.SetAndRaise(Time::NowLocalTicks());
}

// After a normal Close _holdsShowing is already false. An old screen destroyed late therefore
// leaves Showing alone when a newer one has raised it.
void Screen_OfflineRewardView::OnDestroyed() {
    // Taken away without a close (a layer cleared): the next absence must still be able to open it.
    if (_holdsShowing) Screen_OfflineRewardController::Showing = false;
    BaseView::OnDestroyed();
}
