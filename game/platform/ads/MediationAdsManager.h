#pragma once
// The game's side of the ad-mediation service: it starts the service, owns one unit per enabled ad format (only
// rewarded videos are enabled in this game), and turns every paid impression of any format into an app-analytics
// revenue event, an attribution revenue report and the two ad counters of the save.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "game/platform/ads/IAdMediationSdk.h"
#include "game/platform/ads/MediationBannerAds.h"
#include "game/platform/ads/MediationInterstitialAds.h"
#include "game/platform/ads/MediationRewardedAds.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MediationAdsManager : public Quillon::Single<MediationAdsManager> {
public:
    // Starts the service; the enabled units are made once it reports itself initialised.
    void Init(const std::string& userId, bool enableRewardedAds, bool enableInterAds, bool enableBannerAds);
    void InitAdSDK(const std::string& userId, std::function<void()> initAds);
    void SdkInitializationCompletedEvent(const std::function<void()>& initAds) {
        if (initAds) initAds();
    }
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

    void InitRewardedAds();
    void InitInterstitialAds();
    void InitBannerAds();

    // Each unit; null until the service is up and its format enabled.
    MediationRewardedAds* RewardedAds() const { return _rewardedAds.get(); }
    MediationInterstitialAds* InterstitialAds() const { return _interstitialAds.get(); }
    MediationBannerAds* BannerAds() const { return _bannerAds.get(); }

    // Forwarding to the units; false or nothing without one.
    bool IsRewardedAdsShowing() const;
    bool IsInterstitialAdsShowing() const;
    bool IsRewardedAdsAvailable() const;
    void ShowRewardedAds(const std::string& placementName, std::function<void()> onComplete,
                         std::function<void(const std::exception&)> onError, std::function<void()> onClose);
    bool IsInterstitialAdsAvailable() const;
    void ShowInterstitialAds(const std::string& placementName, std::function<void()> onComplete,
                             std::function<void(const std::exception&)> onError, std::function<void()> onClose);
    bool IsBannerAdsAvailable() const;
    void ShowBannerAds(const std::string& placementName);
    void HideBannerAds();
    void DestroyBannerAds();
    void DestroyBanner();

    // Banner refresh by hand: a new banner every so many seconds, the first at once.
    void ManualShowBannerAds(float seconds);
    void SetManualShowBannerAds(bool value);

private:
    friend class Quillon::Single<MediationAdsManager>;
    MediationAdsManager() = default;

    std::unique_ptr<MediationRewardedAds> _rewardedAds;
    std::unique_ptr<MediationInterstitialAds> _interstitialAds;
    std::unique_ptr<MediationBannerAds> _bannerAds;
    Subscription _disposableBannerAds;
    std::vector<Subscription> _sdkEvents;
};
