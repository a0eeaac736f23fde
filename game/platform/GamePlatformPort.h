#pragma once
// The platform layer as the economy sees it: its analytics reports go to the attribution manager, its ads to the ad
// layer.
#include "game/services/PlatformPort.h"

class GamePlatformPort final : public PlatformPort {
public:
    void LogMapFunnel(const std::string& mapId, const std::string& mapAction) override;
    void ClearAndCacheLogInfos() override;
    void LogMissionCompleted(int missionId) override;
    void LogTutorial(int step, bool skipped) override;
    void ShowRewardedAds(RewardedAdsPlacement placement, std::function<void()> onRewarded,
                         std::function<void(const std::exception&)> onError, std::function<void()> onClose) override;
    bool IsRewardedAdsAvailable() override;
};
