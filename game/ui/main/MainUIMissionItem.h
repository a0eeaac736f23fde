#pragma once
// A mission row of the main screen's strip: the shared row, following MissionData, with a glow and a little dance
// once the mission is done, and the reward's icon in the glow. A claim goes through once, hands the row to
// OnClaimReward and leaves it to be thrown away.
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "game/ui/rewards/MissionItem.h"

#include <functional>
#include <vector>

class MainUIMissionItem : public MissionItem {
public:
    Ref<Node> _completedVFX;
    // Holds the tweens played by the id "Completed".
    Ref<Node> _completedAnim;
    Ref<UIImage> _rewardTypeIconInVFX;

    std::function<void(MainUIMissionItem&)> OnClaimReward;

    void Init(int missionID) override;
    void UpdateRewardInfo(const Quillon::ConfigMissionData& configMission) override;
    void ClaimReward() override;
    void UpdateProgress() override;

    bool IsClaimed() const { return _isClaimed; }

protected:
    void OnDestroyed() override;

private:
    void ReleaseSubscriptions();

    bool _isClaimed = false;
    std::vector<Subscription> _disposables;

public:
    BOOST_DESCRIBE_CLASS(MainUIMissionItem, (MissionItem), (_completedVFX, _completedAnim, _rewardTypeIconInVFX), (),
                         ())
};
