#pragma once
// The one call through which screens and services show a rewarded ad for a placement. It returns at once; the rest
// arrives later on the main thread. onRewarded runs at most once, only when the player earned the reward, at the end
// of the frame in which the ad closed; onClose runs when a shown ad closes, rewarded or not, before the reward;
// onError hears why no ad ran ("Internet not available", "No ads available", ...). Any of them may be empty.
//
// The callbacks outlive the screen that asked: capture values and weak handles, never the screen itself.
//
//     AdsActionManager::ShowRewardedAds(RewardedAdsPlacement::DoubleSpeed,
//                                       [] { DoubleSpeedController::Instance().Accept(); });
#include "game/data/ConfigRewardedAds.h"

#include <exception>
#include <functional>
#include <string>

class AdsActionManager {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::exception& error)>;

    static void ShowRewardedAds(RewardedAdsPlacement placement, Callback onRewarded = {}, ErrorCallback onError = {},
                                Callback onClose = {});

    // The placement's name in the ad placement table; "" for None or a placement the table lacks.
    static std::string GetPlacementName(RewardedAdsPlacement placement);

    // From the moment a show is handed to the ad service until that ad closes. Nothing reads it.
    static bool IsOpeningAds() { return s_isOpeningAds; }
    static void SetIsOpeningAds(bool opening) { s_isOpeningAds = opening; }

    // Kept for binding to controls; nothing calls them.
    static void RewardedAdsCompleteAction() {}
    static void RewardedAdsErrorAction(const std::exception&) {}
    static void RewardedAdsCloseAction(RewardedAdsPlacement) { s_isOpeningAds = false; }

    // One line each in the log.
    static void LogRewardedAdsComplete(const std::string& name);
    static void LogRewardedAdsError(const std::string& name, const std::exception& error);
    static void LogRewardedAdsClose(const std::string& name);

private:
    static inline bool s_isOpeningAds = false;
};
