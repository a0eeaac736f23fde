#pragma once
// The face of the ad layer that the rest of the game polls: whether a rewarded ad can be shown now, and the
// forwarding of shows to the mediation manager. Every answer is false, and every show does nothing, until Init has
// run and the ad service has reported itself initialised.
#include "framework/core/Lifetime.h"
#include "game/platform/ads/IAdMediationSdk.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

class MediationAdsManager;

class AdsManager : public Quillon::Single<AdsManager> {
public:
    // Once, by the loading screen: Init(UserId, true, false, false).
    void Init(const std::string& userId, bool enableRewardedAds, bool enableInterAds, bool enableBannerAds);

    // Rewarded videos: the internet is reachable, the unit exists and the service has an ad ready for it.
    bool IsRewardedAdsAvailable() const;
    void ShowRewardedAds(const std::string& placementName, std::function<void()> onComplete,
                         std::function<void(const std::exception&)> onError, std::function<void()> onClose);
    // Runs the callback at once, with no ad.
    void ShowRewardedAds(const std::function<void()>& callback) const {
        if (callback) callback();
    }
    bool IsShowing() const;

    // The formats this game leaves switched off.
    bool IsInterstitialAdsAvailable() const;
    void ShowInterstitialAds(const std::string& placementName, std::function<void()> onComplete,
                             std::function<void(const std::exception&)> onError, std::function<void()> onClose);
    bool IsBannerAdsAvailable() const;
    void ShowBannerAds(const std::string& placementName, const std::function<void()>& onError = {},
                       const std::function<void()>& onSuccess = {});
    void HideBannerAds();
    void DestroyBannerAds();

    // Consent: where the player is, as the service reports it, and the flow for a player who answered before. done
    // hears the flow's error, or none.
    ConsentGeography GetConsentGeography() const;
    void ShowCmpFlow(std::function<void(std::optional<ConsentFlowError>)> done = {});
    void ShowDebugger();

    MediationAdsManager* Mediation() const { return adsManager; }

private:
    friend class Quillon::Single<AdsManager>;
    AdsManager() = default;

    MediationAdsManager* adsManager = nullptr;
};
