#pragma once
// A reward of the chest screen other than a manager card: its icon and "+" with the amount's short text.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/RewardData.h"

class ChestNormalRewardInfo final : public Component {
public:
    Ref<UIImage> _icon;
    Ref<Text> _amount;

    // Without a sprite the icon is left out rather than drawn blank.
    void Init(RewardType type, double amount, SpriteRef sprite);
    RewardType Type() const { return _type; }

private:
    RewardType _type = RewardType::Coin;
};
BOOST_DESCRIBE_STRUCT(ChestNormalRewardInfo, (Component), (_icon, _amount))
