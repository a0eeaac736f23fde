#pragma once
// One rank of the battle pass: its number (or the loop sign past the last rank) between the free and the premium
// reward, bright once reached and faded before, with the marker on the player's current rank.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/ui/battlepass/Screen_BPRewardItem.h"

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

class Screen_BPRewardMilestone : public Component {
public:
    Ref<Screen_BPRewardItem> _freeItem;
    Ref<Screen_BPRewardItem> _premiumItem;
    Ref<Text> _levelText;
    Ref<Text> _levelInfinityText;
    Ref<Graphic> _line_CurrentLevel;
    Ref<Graphic> _line_BetweenRewards;
    Ref<Node> _bg_Unlocked;
    Ref<Node> _bg_GreyScale;
    glm::vec4 _line_UnlockColor{1, 1, 1, 1};
    glm::vec4 _line_LockColor{0.5f, 0.5f, 0.5f, 1};
    glm::vec4 _text_UnlockColor{1, 1, 1, 1};
    glm::vec4 _text_LockColor{0.5f, 0.5f, 0.5f, 1};

    void Init(int level);
    void UpdateStatus();

    int RewardLevel() const { return _rewardLevel; }

private:
    int _rewardLevel = 0;

public:
    BOOST_DESCRIBE_CLASS(Screen_BPRewardMilestone, (Component),
                         (_freeItem, _premiumItem, _levelText, _levelInfinityText, _line_CurrentLevel,
                          _line_BetweenRewards, _bg_Unlocked, _bg_GreyScale, _line_UnlockColor, _line_LockColor,
                          _text_UnlockColor, _text_LockColor),
                         (), ())
};
