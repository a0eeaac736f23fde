/*
 * Connects the game to the mediation service in two stages. Init subscribes to the service's
 * events and starts it; the Initialized event then makes the units for the enabled formats, so the
 * unit pointers stay null until that point. The show, hide and query calls check their unit first.
 * Paid impressions take a separate path, from the service's revenue events to the reports and the
 * save, and need no unit.
 */
#include "game/platform/ads/MediationAdsManager.h"

#include "engine/scene/Scene.h"
#include "game/common/GameUtilities.h"
#include "game/model/UserData.h"
#include "game/platform/OutsideServices.h"
#include "game/platform/PlatformSettings.h"
#include "game/platform/analytics/AttributionManager.h"
#include "game/platform/analytics/IAppAnalyticsSdk.h"

using Quillon::UserData;

namespace {
// Looked up at each use instead of being stored, so a service installed before Init is the one
// that gets started.
IAdMediationSdk& Sdk() { return OutsideServices::Instance().Ads(); }
} // namespace

void MediationAdsManager::Init(const std::string& userId, bool enableRewardedAds, bool enableInterAds,
                               bool enableBannerAds) {
    // The flags are captured by value, since the callback can run long after Init has returned.
    // Exists is asked before Instance so that a late event does nothing once the manager is gone.
    InitAdSDK(userId, [enableRewardedAds, enableInterAds, enableBannerAds] {
        if (!Exists()) return;
        auto& self = Instance();
        if (enableRewardedAds) self.InitRewardedAds();
        if (enableInterAds) self.InitInterstitialAds();
        if (enableBannerAds) self.InitBannerAds();
    });
}

void MediationAdsManager::InitAdSDK(const std::string& userId, std::function<void()> initAds) {
    IAdMediationSdk& sdk = Sdk();
    // Drops the handles of an earlier start before new ones are stored. The list then holds five:
    // one for Initialized and one for the paid revenue of each of four formats.
    _sdkEvents.clear();
    // Subscribed before InitializeSdk, because Initialized fires once and a later subscriber could
    // miss it, leaving the units unmade.
    _sdkEvents.push_back(sdk.Initialized.Subscribe(
        [this, initAds = std::move(initAds)](const AdSdkConfiguration&) { SdkInitializationCompletedEvent(initAds); }));
    auto revenue = [this](const std::string& adUnitId, const AdInfo& info) { OnAdRevenuePaidEvent(adUnitId, info); };
    // Covers formats whose units are switched off as well, so their revenue would still be counted
    // if the service reported any.
    for (AdUnitEvents* format : {&sdk.Rewarded, &sdk.Interstitial, &sdk.Banner, &sdk.MRec})
        _sdkEvents.push_back(format->RevenuePaid.Subscribe(revenue));
    // The key and user id must be set before the service starts.
    sdk.SetSdkKey(PlatformSettings::Instance().Data().MediationSdkKey);
    sdk.SetUserId(userId);
    sdk.InitializeSdk();
}

// Runs once per paid impression. With a saved total of 1.5 and a count of 3, an impression worth
// 0.25 leaves 1.75 and 4. Both analytics reports get the unrounded double; only the saved total is
// narrowed to float.
void MediationAdsManager::OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    OutsideServices::Instance().AppAnalytics().LogEvent("ad_impression_revenue",
                                                        {{"ad_platform", Sdk().PlatformName()},
                                                         {"ad_source", adInfo.NetworkName},
                                                         {"ad_unit_name", adInfo.AdUnitIdentifier},
                                                         {"ad_format", adInfo.AdFormat},
                                                         {"value", adInfo.Revenue},
                                                         {"currency", std::string("USD")}});
    AttributionManager::LogAdsRev(adInfo.NetworkName, adInfo.Revenue, "USD");
    // Summed in single precision, as the save holds it; a negative amount is summed too.
    UserData::AdsTotalRev.SetAndRaise(UserData::AdsTotalRev.Value() + static_cast<float>(adInfo.Revenue));
    // Counts impressions, not money, so one with zero revenue still adds 1.
    UserData::AdsImpressionCounter.SetAndRaise(UserData::AdsImpressionCounter.Value() + 1);
}

// Called again, this makes the new unit first and then destroys the old one, so a pointer taken
// earlier from RewardedAds must not be kept across it.
void MediationAdsManager::InitRewardedAds() {
    _rewardedAds = std::make_unique<MediationRewardedAds>(PlatformSettings::Instance().Data().RewardedAdUnitId);
}

void MediationAdsManager::InitInterstitialAds() {
    _interstitialAds =
        std::make_unique<MediationInterstitialAds>(PlatformSettings::Instance().Data().InterstitialAdUnitId);
}

void MediationAdsManager::InitBannerAds() {
    _bannerAds = std::make_unique<MediationBannerAds>(PlatformSettings::Instance().Data().BannerAdUnitId);
}

bool MediationAdsManager::IsRewardedAdsShowing() const { return _rewardedAds && _rewardedAds->IsRewardedAdsShowing(); }

bool MediationAdsManager::IsInterstitialAdsShowing() const {
    return _interstitialAds && _interstitialAds->IsInterstitialAdsShowing();
}

// False covers both a missing unit and a unit with no ad ready; RewardedAds tells the two apart.
bool MediationAdsManager::IsRewardedAdsAvailable() const {
    return _rewardedAds && _rewardedAds->IsRewardedAdsAvailable();
}

void MediationAdsManager::ShowRewardedAds(const std::string& placementName, std::function<void()> onComplete,
                                          std::function<void(const std::exception&)> onError,
                                          std::function<void()> onClose) {
    if (_rewardedAds)
        _rewardedAds->ShowRewardedAds(placementName, std::move(onComplete), std::move(onError), std::move(onClose));
}

bool MediationAdsManager::IsInterstitialAdsAvailable() const {
    return _interstitialAds && _interstitialAds->IsInterstitialAdsAvailable();
}

void MediationAdsManager::ShowInterstitialAds(const std::string& placementName, std::function<void()> onComplete,
                                              std::function<void(const std::exception&)> onError,
                                              std::function<void()> onClose) {
    if (_interstitialAds)
        _interstitialAds->ShowInterstitialAds(placementName, std::move(onComplete), std::move(onError),
                                              std::move(onClose));
}

// Needs only a network and an existing unit. It does not ask whether a banner has loaded, unlike
// the rewarded and interstitial checks, which ask their unit.
bool MediationAdsManager::IsBannerAdsAvailable() const {
    return GameUtilities::IsReachableInternet() && _bannerAds != nullptr;
}

void MediationAdsManager::ShowBannerAds(const std::string& placementName) {
    if (_bannerAds) _bannerAds->ShowBannerAds(placementName);
}

void MediationAdsManager::HideBannerAds() {
    if (_bannerAds) _bannerAds->HideBannerAds();
}

void MediationAdsManager::DestroyBannerAds() {
    if (_bannerAds) _bannerAds->DestroyBannerAds();
}

void MediationAdsManager::DestroyBanner() {
    if (_bannerAds) _bannerAds->DestroyBanner();
}

void MediationAdsManager::ManualShowBannerAds(float seconds) {
    // Ends the timer of an earlier call, so two refresh intervals never run side by side.
    _disposableBannerAds.Release();
    // The timer belongs to the scene that is current at this call. Each tick tests the unit again
    // instead of relying on the state when the timer was set.
    _disposableBannerAds = Scene::Current().Timers().Every(
        seconds,
        [this] {
            if (_bannerAds) _bannerAds->ManualShowBannerAds();
        },
        true);
    // Shows the first banner without waiting: with 30 seconds, one now and the next at the first
    // tick, 30 seconds later.
    if (_bannerAds) _bannerAds->ManualShowBannerAds();
}

// False also stops the repeating timer. True only passes the setting to the unit; the timer starts
// in ManualShowBannerAds.
void MediationAdsManager::SetManualShowBannerAds(bool value) {
    if (_bannerAds) _bannerAds->SetManualShowBannerAds(value);
    if (!value) _disposableBannerAds.Release();
}
