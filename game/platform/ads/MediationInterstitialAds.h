#pragma once
// The interstitial unit over the ad-mediation service. It is built in but switched off in this game: nothing enables
// the format. A failed load is tried again after 10 s, up to five times in a row while the internet is reachable.
#include "engine/base/Signal.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

class MediationInterstitialAds {
public:
    static constexpr const char* ADTYPE_NAME = "INTER";
    static constexpr float TRY_RELOAD_TIME_IN_SECOND = 10.0f;
    static constexpr int TRY_RELOAD_COUNT_MAX = 5;

    explicit MediationInterstitialAds(std::string adUnitId);

    bool IsInterstitialAdsAvailable() const;
    void ShowInterstitialAds(const std::string& placementName, std::function<void()> onComplete,
                             std::function<void(const std::exception&)> onError, std::function<void()> onClose);
    bool IsInterstitialAdsShowing() const { return isOpened; }
    int TryReloadCount() const { return tryReloadCount; }

private:
    void Load();
    void OnLoaded();
    void OnLoadFailed();
    void OnHidden();
    void OnFailedToDisplay();
    void AfterClose();

    std::string adUnitId;
    int tryReloadCount = 0;
    std::function<void()> onOpened;
    std::function<void(const std::exception&)> onFailedToShow;
    std::function<void()> onClosed;
    bool isOpened = false;
    bool isLoading = false;
    bool isFailed = false;
    std::vector<Subscription> disposables;
    Subscription _afterClose;
    std::vector<Subscription> _callbacks;
};
