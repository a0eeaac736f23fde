#pragma once
// The rewarded-video unit over the ad-mediation service. It keeps one ad loading or ready, retries failed loads with
// a growing wait (2, 4, 8 ... 64 s, back to 2 s after a success), and decides the reward only after the ad has left
// the screen: at the end of the frame in which it closed, so that a reward reported just after the close still
// counts. Closing always runs the caller's close callback before the reward.
#include "engine/base/Signal.h"
#include "game/platform/ads/IAdMediationSdk.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class MediationRewardedAds {
public:
    static constexpr const char* ADTYPE_NAME = "REWARD";

    // Subscribes to the service's rewarded callbacks and loads the first ad.
    explicit MediationRewardedAds(std::string adUnitId);

    bool IsRewardedAdsAvailable() const;
    // A second show before the first closes replaces the first one's callbacks.
    void ShowRewardedAds(const std::string& placementName, std::function<void()> onComplete,
                         std::function<void(const std::exception&)> onError, std::function<void()> onClose);
    bool IsRewardedAdsShowing() const { return isShowing; }

    const std::string& AdUnitId() const { return adUnitId; }
    float RetryAttempt() const { return retryAttempt; }

private:
    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayed() { isShowing = true; }
    void OnHidden();
    void OnReceivedReward(const AdInfo& info);
    void OnFailedToDisplay();
    void AfterClose();
    void Load();

    std::string adUnitId;
    float retryAttempt = 0;
    std::string placement;
    std::function<void()> onRewarded;
    std::function<void(const std::exception&)> onFailedToShow;
    std::function<void()> onClosed;
    bool isCompleted = false;
    bool isShowing = false;
    std::optional<AdInfo> completedAdInfo;
    // Pending load retries.
    std::vector<Subscription> disposables;
    std::vector<Subscription> _afterClose;
    std::vector<Subscription> _callbacks;
};
