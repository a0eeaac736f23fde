/*
 * Loads and shows one interstitial ad unit and passes the outcome of a show to its caller. The
 * constructor subscribes to the service's events and starts the first load; after that the events
 * drive the state. A failed load or display schedules a retry. A close runs the close callback,
 * starts the next load and, at the end of the frame, runs the completion callback.
 */
#include "game/platform/ads/MediationInterstitialAds.h"

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "game/common/GameUtilities.h"
#include "game/platform/OutsideServices.h"
#include "game/platform/ads/IAdMediationSdk.h"

#include <stdexcept>

namespace {
IAdMediationSdk& Sdk() { return OutsideServices::Instance().Ads(); }

// The action is taken by value so that the coroutine keeps its own copy while it is suspended.
Routine AtEndOfFrame(std::function<void()> action) {
    co_await EndOfFrame();
    action();
}
} // namespace

MediationInterstitialAds::MediationInterstitialAds(std::string adUnitId) : adUnitId(std::move(adUnitId)) {
    AdUnitEvents& events = Sdk().Interstitial;
    // Reports carry a unit id, and those for other units are ignored. The handlers capture this,
    // so the object must stay at its address while subscribed.
    auto mine = [this](const std::string& unit) { return unit == this->adUnitId; };
    _callbacks.push_back(events.Loaded.Subscribe([this, mine](const std::string& unit, const AdInfo&) {
        if (mine(unit)) OnLoaded();
    }));
    _callbacks.push_back(events.LoadFailed.Subscribe([this, mine](const std::string& unit, const AdErrorInfo&) {
        if (mine(unit)) OnLoadFailed();
    }));
    _callbacks.push_back(events.Displayed.Subscribe([this, mine](const std::string& unit, const AdInfo&) {
        if (mine(unit)) isOpened = true;
    }));
    _callbacks.push_back(events.Hidden.Subscribe([this, mine](const std::string& unit, const AdInfo&) {
        if (mine(unit)) OnHidden();
    }));
    _callbacks.push_back(
        events.DisplayFailed.Subscribe([this, mine](const std::string& unit, const AdErrorInfo&, const AdInfo&) {
            if (mine(unit)) OnFailedToDisplay();
        }));
    Load();
}

bool MediationInterstitialAds::IsInterstitialAdsAvailable() const { return Sdk().IsInterstitialReady(adUnitId); }

void MediationInterstitialAds::ShowInterstitialAds(const std::string& placementName, std::function<void()> onComplete,
                                                   std::function<void(const std::exception&)> onError,
                                                   std::function<void()> onClose) {
    // Only a Displayed report sets this again, and AfterClose reads it to decide whether the
    // completion callback is due.
    isOpened = false;
    onOpened = std::move(onComplete);
    onFailedToShow = std::move(onError);
    onClosed = std::move(onClose);
    if (Sdk().IsInterstitialReady(adUnitId)) {
        Sdk().ShowInterstitial(adUnitId, placementName);
        return;
    }
    // The callback is emptied before it is called, so one that starts another show does not get
    // its new error handler wiped. No load is started on this path.
    auto failed = std::move(onFailedToShow);
    onFailedToShow = nullptr;
    if (failed) failed(std::runtime_error("Interstitial is not ready"));
}

void MediationInterstitialAds::Load() {
    Sdk().LoadInterstitial(adUnitId);
    isLoading = true;
}

void MediationInterstitialAds::OnLoaded() {
    tryReloadCount = 0;
    isLoading = false;
    isFailed = false;
    disposables.clear();
}

void MediationInterstitialAds::OnLoadFailed() {
    isLoading = false;
    isFailed = true;
    disposables.clear();
    disposables.push_back(Scene::Current().Timers().After(
        TRY_RELOAD_TIME_IN_SECOND,
        [this] {
            // With a limit of 5, the failure that finds the count at 0 leads to retry 1, and the
            // one that finds it at 5 stops there. A successful load sets the count back to 0.
            if (isLoading || !isFailed || tryReloadCount >= TRY_RELOAD_COUNT_MAX) return;
            // Checked before the count goes up, so being offline does not use up a retry.
            if (!GameUtilities::IsReachableInternet()) return;
            tryReloadCount += 1;
            Load();
        },
        true));
}

void MediationInterstitialAds::OnHidden() {
    auto closed = std::move(onClosed);
    onClosed = nullptr;
    if (closed) closed();
    AfterClose();
}

void MediationInterstitialAds::OnFailedToDisplay() {
    // The caller hears of it, and the unit loads again after the usual wait, as after a failed load.
    isOpened = false;
    auto failed = std::move(onFailedToShow);
    onFailedToShow = nullptr;
    if (failed) failed(std::runtime_error("Interstitial failed to display"));
    OnLoadFailed();
}

void MediationInterstitialAds::AfterClose() {
    disposables.clear();
    Load();
    // onOpened holds the caller's onComplete, so it runs after the close callback, and only if the
    // ad was really displayed. Until then IsInterstitialAdsShowing() stays true.
    _afterClose = Scene::Current().Timers().Start(AtEndOfFrame([this] {
        if (!isOpened) return;
        isOpened = false;
        auto opened = std::move(onOpened);
        onOpened = nullptr;
        if (opened) opened();
    }));
}
