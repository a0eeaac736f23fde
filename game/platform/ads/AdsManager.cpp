/*
 * Holds a borrowed pointer to the mediation manager, set by Init, and guards the ad calls that go
 * through it. An empty pointer means Init has not run. The consent and debugger calls bypass that
 * pointer and go straight to the current ad service.
 */
#include "game/platform/ads/AdsManager.h"

#include "game/common/GameUtilities.h"
#include "game/platform/OutsideServices.h"
#include "game/platform/ads/MediationAdsManager.h"

// The pointer is set before the service is up, so a set pointer does not mean an ad can be shown;
// that also depends on the format's unit.
void AdsManager::Init(const std::string& userId, bool enableRewardedAds, bool enableInterAds, bool enableBannerAds) {
    adsManager = &MediationAdsManager::Instance();
    adsManager->Init(userId, enableRewardedAds, enableInterAds, enableBannerAds);
}

// Reachability is asked anew at each call, so the answer can change between two polls. The null
// test must stay ahead of the call through the pointer.
bool AdsManager::IsRewardedAdsAvailable() const {
    return GameUtilities::IsReachableInternet() && adsManager && adsManager->IsRewardedAdsAvailable();
}

void AdsManager::ShowRewardedAds(const std::string& placementName, std::function<void()> onComplete,
                                 std::function<void(const std::exception&)> onError, std::function<void()> onClose) {
    // With no manager or no rewarded unit, none of the three callbacks runs, so ask
    // IsRewardedAdsAvailable first.
    if (!adsManager || !adsManager->RewardedAds()) return;
    adsManager->ShowRewardedAds(placementName, std::move(onComplete), std::move(onError), std::move(onClose));
}

// Counts only the rewarded and interstitial formats; a visible banner does not make this true.
bool AdsManager::IsShowing() const {
    return adsManager && (adsManager->IsRewardedAdsShowing() || adsManager->IsInterstitialAdsShowing());
}

bool AdsManager::IsInterstitialAdsAvailable() const { return adsManager && adsManager->IsInterstitialAdsAvailable(); }

void AdsManager::ShowInterstitialAds(const std::string& placementName, std::function<void()> onComplete,
                                     std::function<void(const std::exception&)> onError,
                                     std::function<void()> onClose) {
    if (adsManager)
        adsManager->ShowInterstitialAds(placementName, std::move(onComplete), std::move(onError), std::move(onClose));
}

bool AdsManager::IsBannerAdsAvailable() const { return adsManager && adsManager->IsBannerAdsAvailable(); }

void AdsManager::ShowBannerAds(const std::string& placementName, const std::function<void()>&,
                               const std::function<void()>&) {
    if (adsManager) adsManager->ShowBannerAds(placementName);
}

void AdsManager::HideBannerAds() {
    if (adsManager) adsManager->HideBannerAds();
}

void AdsManager::DestroyBannerAds() {
    if (adsManager) adsManager->DestroyBannerAds();
}

// Reads the service's configuration at each call. The value starts as Unknown, so that answer does
// not mean the player is outside a consent region.
ConsentGeography AdsManager::GetConsentGeography() const {
    return OutsideServices::Instance().Ads().Configuration().Geography;
}

// The callback is handed over even when empty, and success reaches it as an empty optional.
void AdsManager::ShowCmpFlow(std::function<void(std::optional<ConsentFlowError>)> done) {
    OutsideServices::Instance().Ads().ShowConsentFlowForExistingUser(std::move(done));
}

void AdsManager::ShowDebugger() { OutsideServices::Instance().Ads().ShowMediationDebugger(); }
