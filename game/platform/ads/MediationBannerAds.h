#pragma once
// The banner unit over the ad-mediation service: one banner at the bottom centre on a white ground. Built in but
// switched off in this game.
#include <string>

class MediationBannerAds {
public:
    static constexpr const char* ADTYPE_NAME = "BANNER";

    explicit MediationBannerAds(std::string adUnitId);

    // The callbacks are not used: a banner has nothing to report to its caller.
    void ShowBannerAds(const std::string& placementName);
    void HideBannerAds();
    void DestroyBannerAds();
    void DestroyBanner();
    // Loads a new banner now.
    void ManualShowBannerAds();
    // On: the service's own refresh stops, so that the game refreshes it by hand.
    void SetManualShowBannerAds(bool manual);

private:
    std::string adUnitId;
};
