#include "game/platform/GamePlatformPort.h"

#include "game/platform/analytics/AttributionManager.h"

void GamePlatformPort::LogMapFunnel(const std::string& mapId, const std::string& mapAction) {
    AttributionManager::LogMapFunnel(mapId, mapAction);
}

void GamePlatformPort::ClearAndCacheLogInfos() { AttributionManager::Instance().ClearAndCacheLogInfos(); }

void GamePlatformPort::LogMissionCompleted(int missionId) { AttributionManager::LogMissionCompleted(missionId); }

void GamePlatformPort::LogTutorial(int step, bool skipped) {
    AttributionManager::LogTutorial(static_cast<TutorialStep>(step), skipped);
}
