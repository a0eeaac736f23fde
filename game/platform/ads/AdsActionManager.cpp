/*
 * Wraps the caller's three callbacks with logging and the opening flag, then checks the network
 * and the ad layer before handing the show to AdsManager. A failed check ends in the wrapped error
 * callback.
 */
#include "game/platform/ads/AdsActionManager.h"

#include "engine/base/Log.h"
#include "game/common/GameUtilities.h"
#include "game/platform/ads/AdsManager.h"

#include <stdexcept>

void AdsActionManager::ShowRewardedAds(RewardedAdsPlacement placement, Callback onRewarded, ErrorCallback onError,
                                       Callback onClose) {
    // Each callback below keeps its own copy of the name, because it can run after this call has
    // returned.
    const std::string name = GetPlacementName(placement);
    // The caller's callback first, then the layer's own bookkeeping.
    Callback completion = [onRewarded = std::move(onRewarded), name] {
        if (onRewarded) onRewarded();
        LogRewardedAdsComplete(name);
    };
    ErrorCallback error = [onError = std::move(onError), name](const std::exception& e) {
        if (onError) onError(e);
        LogRewardedAdsError(name, e);
    };
    // The flag drops only after onClose has run, so the caller's callback still sees IsOpeningAds
    // as true.
    Callback close = [onClose = std::move(onClose), name] {
        if (onClose) onClose();
        s_isOpeningAds = false;
        LogRewardedAdsClose(name);
    };
    // Asked before availability, which is also false offline; in the other order an offline player
    // would get "No ads available". Both refusals call onError before this function returns and
    // leave the flag untouched.
    if (!GameUtilities::IsReachableInternet()) {
        error(std::runtime_error("Internet not available"));
        return;
    }
    AdsManager& ads = AdsManager::Instance();
    if (!ads.IsRewardedAdsAvailable()) {
        error(std::runtime_error("No ads available"));
        return;
    }
    // Set before the show, so a close reported during the call still leaves it false.
    s_isOpeningAds = true;
    ads.ShowRewardedAds(name, std::move(completion), std::move(error), std::move(close));
}

std::string AdsActionManager::GetPlacementName(RewardedAdsPlacement placement) {
    if (placement == RewardedAdsPlacement::None) return "";
    const auto& index = Quillon::ConfigRewardedAds::Instance().Index();
    auto it = index.find(placement);
    return it == index.end() ? "" : it->second.PlacementName;
}

void AdsActionManager::LogRewardedAdsComplete(const std::string& name) { Log::Info("RewardedAds:Completed[{}]", name); }

void AdsActionManager::LogRewardedAdsError(const std::string& name, const std::exception& error) {
    Log::Warn("RewardedAds:Error[{},{}]", name, error.what());
}

void AdsActionManager::LogRewardedAdsClose(const std::string& name) { Log::Info("RewaredAds:Closed[{}]", name); }
