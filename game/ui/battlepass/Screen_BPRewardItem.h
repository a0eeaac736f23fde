#pragma once
// One reward of a battle-pass rank, on the free or the premium track. The whole cell is its claim button: a tap on
// a reached reward claims it, on a locked one shows what it is, on a claimed one does nothing. The loop row past the
// last rank can be claimed once for every rank gained since it was last taken, and never shows as claimed.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/ui/rewards/RewardInfoItem.h"

#include <boost/describe.hpp>

class Screen_BPRewardItem : public Component {
public:
    Ref<RewardInfoItem> _rewardInfo;
    Ref<Node> _lockGO;
    Ref<Node> _claimedGO;
    Ref<Button> _claimBtn;
    // Shown while the reward can be claimed; may be left out.
    Ref<Node> _readyGO;

    void Init(int level, bool isPremium);
    void UpdateStatus();
    void ClaimReward();

    int Level() const { return _level; }
    bool IsPremium() const { return _isPreimum; }
    bool HasReward() const { return _rewardInfo && _rewardInfo->GetNode().ActiveSelf(); }
    bool IsClaimable() const;

private:
    int _level = 0;
    bool _isPreimum = false;

public:
    BOOST_DESCRIBE_CLASS(Screen_BPRewardItem, (Component), (_rewardInfo, _lockGO, _claimedGO, _claimBtn, _readyGO), (),
                         ())
};
