/*
 * Drives one banner ad unit through the shared ad service. Building the object creates the banner,
 * and the methods then pass requests for the same unit id, the only state kept here.
 */
#include "game/platform/ads/MediationBannerAds.h"

#include "game/platform/OutsideServices.h"
#include "game/platform/ads/IAdMediationSdk.h"

namespace {
IAdMediationSdk& Sdk() { return OutsideServices::Instance().Ads(); }
} // namespace

MediationBannerAds::MediationBannerAds(std::string adUnitId) : adUnitId(std::move(adUnitId)) {
    // The parameter hides the member of the same name and has already been moved from, so this->
    // is needed to reach the stored id.
    Sdk().CreateBanner(this->adUnitId, BannerPosition::BottomCenter);
    Sdk().SetBannerBackgroundColor(this->adUnitId, {1, 1, 1, 1});
}

void MediationBannerAds::ShowBannerAds(const std::string& placementName) {
    Sdk().SetBannerPlacement(adUnitId, placementName);
    Sdk().ShowBanner(adUnitId);
}

void MediationBannerAds::HideBannerAds() { Sdk().HideBanner(adUnitId); }

void MediationBannerAds::DestroyBannerAds() { Sdk().DestroyBanner(adUnitId); }

void MediationBannerAds::DestroyBanner() { Sdk().DestroyBanner(adUnitId); }

void MediationBannerAds::ManualShowBannerAds() { Sdk().LoadBanner(adUnitId); }

void MediationBannerAds::SetManualShowBannerAds(bool manual) {
    if (manual)
        Sdk().StopBannerAutoRefresh(adUnitId);
    else
        Sdk().StartBannerAutoRefresh(adUnitId);
}
