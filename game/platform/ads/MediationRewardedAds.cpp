/*
 * Runs the load, show and reward cycle of one rewarded ad unit. ShowRewardedAds stores the
 * caller's callbacks, and the service's events, filtered by unit id, then move the cycle on. A
 * reward report is only noted; the close event schedules the step that pays it, logs the completed
 * view and loads the next ad. Ad start and completion go to AttributionManager.
 */
#include "game/platform/ads/MediationRewardedAds.h"

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "game/platform/OutsideServices.h"
#include "game/platform/analytics/AttributionManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
IAdMediationSdk& Sdk() { return OutsideServices::Instance().Ads(); }

Routine AtEndOfFrame(std::function<void()> action) {
    co_await EndOfFrame();
    action();
}
} // namespace

MediationRewardedAds::MediationRewardedAds(std::string adUnitId) : adUnitId(std::move(adUnitId)) {
    AdUnitEvents& events = Sdk().Rewarded;
    auto mine = [this](const std::string& unit) { return unit == this->adUnitId; };
    _callbacks.push_back(events.Loaded.Subscribe([this, mine](const std::string& unit, const AdInfo&) {
        if (mine(unit)) OnLoaded();
    }));
    _callbacks.push_back(events.LoadFailed.Subscribe([this, mine](const std::string& unit, const AdErrorInfo&) {
        if (mine(unit)) OnLoadFailed();
    }));
    _callbacks.push_back(events.Displayed.Subscribe([this, mine](const std::string& unit, const AdInfo&) {
        if (mine(unit)) OnDisplayed();
    }));
    _callbacks.push_back(events.Hidden.Subscribe([this, mine](const std::string& unit, const AdInfo&) {
        if (mine(unit)) OnHidden();
    }));
    _callbacks.push_back(
        events.DisplayFailed.Subscribe([this, mine](const std::string& unit, const AdErrorInfo&, const AdInfo&) {
            if (mine(unit)) OnFailedToDisplay();
        }));
    _callbacks.push_back(
        events.ReceivedReward.Subscribe([this, mine](const std::string& unit, const AdReward&, const AdInfo& info) {
            if (mine(unit)) OnReceivedReward(info);
        }));
    // Clicks and revenue need nothing here: revenue is counted by the manager for every format.
    Load();
}

bool MediationRewardedAds::IsRewardedAdsAvailable() const { return Sdk().IsRewardedAdReady(adUnitId); }

void MediationRewardedAds::ShowRewardedAds(const std::string& placementName, std::function<void()> onComplete,
                                           std::function<void(const std::exception&)> onError,
                                           std::function<void()> onClose) {
    // Clears a reward mark left from an earlier show, so that it cannot pay out for this one.
    isCompleted = false;
    placement = placementName;
    onRewarded = std::move(onComplete);
    onFailedToShow = std::move(onError);
    onClosed = std::move(onClose);
    // On this path only the error callback runs; no start event is logged and no load is
    // requested.
    if (!Sdk().IsRewardedAdReady(adUnitId)) {
        auto failed = std::move(onFailedToShow);
        onFailedToShow = nullptr;
        if (failed) failed(std::runtime_error("Reward video is not ready"));
        return;
    }
    AttributionManager::LogAdStart(placement, ADTYPE_NAME, adUnitId);
    Sdk().ShowRewardedAd(adUnitId, placement);
}

void MediationRewardedAds::Load() { Sdk().LoadRewardedAd(adUnitId); }

void MediationRewardedAds::OnLoaded() {
    // Drops a retry still waiting, since an ad is now loaded.
    disposables.clear();
    retryAttempt = 0;
}

void MediationRewardedAds::OnLoadFailed() {
    disposables.clear();
    retryAttempt += 1;
    // The exponent is the number of failures in a row, capped at 6: the first failure waits 2 s,
    // the third 8 s, the sixth 64 s, and the seventh still 64 s.
    const float wait = std::pow(2.0f, std::min(retryAttempt, 6.0f));
    disposables.push_back(Scene::Current().Timers().After(
        wait, [this] { Load(); }, true));
}

void MediationRewardedAds::OnReceivedReward(const AdInfo& info) {
    // Only noted here. The caller's reward callback waits for AfterClose, and the ad info is kept
    // for the network name in the completion event.
    isCompleted = true;
    completedAdInfo = info;
}

void MediationRewardedAds::OnHidden() {
    // Moved out and emptied first, so a close callback that shows another ad can store a new one
    // without losing it. isShowing is still true while the callback runs.
    auto closed = std::move(onClosed);
    onClosed = nullptr;
    if (closed) closed();
    AfterClose();
    isShowing = false;
}

void MediationRewardedAds::OnFailedToDisplay() {
    auto failed = std::move(onFailedToShow);
    onFailedToShow = nullptr;
    // The service gives no reason of its own; the error says only that it is one.
    if (failed) failed(std::exception());
    // Cleared after the error callback, which therefore still sees the previous value. The next
    // load is requested at once, without the growing wait used for failed loads.
    isShowing = false;
    Load();
}

void MediationRewardedAds::AfterClose() {
    disposables.clear();
    // Finished routines are removed so the list does not grow with every close; those still
    // waiting for their frame to end are kept.
    std::erase_if(_afterClose, [](const Subscription& s) { return !s.IsActive(); });
    _afterClose.push_back(Scene::Current().Timers().Start(AtEndOfFrame([this] {
        // The mark is cleared before the callback runs, so one reward report pays once.
        if (isCompleted) {
            isCompleted = false;
            auto reward = std::move(onRewarded);
            onRewarded = nullptr;
            if (reward) reward();
            if (completedAdInfo) {
                AttributionManager::LogAdComplete(placement, ADTYPE_NAME, adUnitId, completedAdInfo->NetworkName,
                                                  "view");
                completedAdInfo.reset();
            }
        }
        // Runs with or without a reward, so an ad closed early is replaced too.
        Load();
    })));
}
