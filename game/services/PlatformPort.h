#pragma once
// What the economy asks of the platform layer: analytics reports and rewarded ads. The platform installs its
// implementation; until then every request is ignored, so that the economy runs without outside services.
#include "game/data/ConfigRewardedAds.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

class PlatformPort {
public:
    virtual ~PlatformPort() = default;

    // The installed port, or one that does nothing.
    static PlatformPort& Get();
    // Null puts the do-nothing port back. An installed port is dropped when the run is torn down.
    static void Install(std::shared_ptr<PlatformPort> port);

    // Analytics
    // A step of the map funnel: mapAction is "start" or "complete".
    virtual void LogMapFunnel(const std::string& /*mapId*/, const std::string& /*mapAction*/) {}
    // Rebuilds the cached player, machine and manager summaries that ride along with every event.
    virtual void ClearAndCacheLogInfos() {}
    // A story mission claimed.
    virtual void LogMissionCompleted(int /*missionId*/) {}
    // A tutorial step done, or marked done because the player had already done what it teaches (skipped).
    virtual void LogTutorial(int /*step*/, bool /*skipped*/) {}

    // Rewarded ads
    // Returns at once. onRewarded runs once the ad was watched to the end; onError hears why no ad ran; onClose runs
    // when a shown ad closes. Any may be empty. Without a platform no ad runs and nothing is called.
    // By value: an installed port keeps the callbacks until the ad closes.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual void ShowRewardedAds(RewardedAdsPlacement /*placement*/, std::function<void()> /*onRewarded*/,
                                 std::function<void(const std::exception&)> /*onError*/,
                                 std::function<void()> /*onClose*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
    // The internet is reachable and an ad is ready; never without a platform.
    virtual bool IsRewardedAdsAvailable() { return false; }
};
