#pragma once
// A platform whose rewarded ads wait for the test: each show keeps its callbacks, for the test to end the ad with a
// reward, an error or a close. Whether an ad is ready is the test's to say.
#include "game/services/PlatformPort.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

class RecordedAds : public PlatformPort {
public:
    void ShowRewardedAds(RewardedAdsPlacement placement, std::function<void()> onRewarded,
                         std::function<void(const std::exception&)> onError, std::function<void()> onClose) override {
        shown.push_back(placement);
        reward = std::move(onRewarded);
        error = std::move(onError);
        close = std::move(onClose);
    }
    bool IsRewardedAdsAvailable() override { return ready; }

    bool ready = true;
    std::vector<RewardedAdsPlacement> shown;
    std::function<void()> reward;
    std::function<void(const std::exception&)> error;
    std::function<void()> close;
};
