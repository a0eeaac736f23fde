/*
 * Forwards each port call without keeping any state of its own. Showing a rewarded ad and asking
 * whether one is available take different routes: the first goes through AdsActionManager, the
 * second straight to AdsManager.
 */
#include "game/platform/GamePlatformPort.h"

#include "game/platform/ads/AdsActionManager.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/analytics/AttributionManager.h"

#include <utility>

void GamePlatformPort::LogMapFunnel(const std::string& mapId, const std::string& mapAction) {
    AttributionManager::LogMapFunnel(mapId, mapAction);
}

void GamePlatformPort::ClearAndCacheLogInfos() { AttributionManager::Instance().ClearAndCacheLogInfos(); }

void GamePlatformPort::LogMissionCompleted(int missionId) { AttributionManager::LogMissionCompleted(missionId); }

// The plain number becomes the enum value unchanged and without a range check, so callers must
// pass numbers that TutorialStep defines.
void GamePlatformPort::LogTutorial(int step, bool skipped) {
    AttributionManager::LogTutorial(static_cast<TutorialStep>(step), skipped);
}

// Going through AdsActionManager adds its reachability check, placement name and logging to the
// callbacks.
void GamePlatformPort::ShowRewardedAds(RewardedAdsPlacement placement, std::function<void()> onRewarded,
                                       std::function<void(const std::exception&)> onError,
                                       std::function<void()> onClose) {
    AdsActionManager::ShowRewardedAds(placement, std::move(onRewarded), std::move(onError), std::move(onClose));
}

bool GamePlatformPort::IsRewardedAdsAvailable() { return AdsManager::Instance().IsRewardedAdsAvailable(); }
