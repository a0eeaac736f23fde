#pragma once
// A mission row of the missions screen: it follows MissionData while it is shown and tells the screen when its
// mission has been claimed, so that the list is rebuilt.
#include "game/ui/rewards/MissionItem.h"

#include <functional>
#include <vector>

class Screen_MissionItem : public MissionItem {
public:
    std::function<void(Screen_MissionItem&)> OnClaimReward;

    void Init(int missionID) override;
    void ClaimReward() override;

protected:
    void OnDestroyed() override;

private:
    // The row's watch over MissionData; dropped before a claim, when its mission leaves the current ones.
    std::vector<Subscription> _disposables;

public:
    BOOST_DESCRIBE_CLASS(Screen_MissionItem, (MissionItem), (), (), ())
};
