#pragma once
// The reward tooltip of the top bar: a small card placed where the player pressed, in one of two formats by the
// reward's kind (chests list their cards; everything else shows its name). The top bar hides it on the next press.
//
//     tips->ShowTips(at.x, at.y, *cell);                           // a battle-pass cell
//     tips->ShowTips(at.x, at.y, RewardData{RewardType::Chest, 1, "Premium"});
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/rewards/RewardTipsFormat.h"

#include <boost/describe.hpp>

#include <vector>

class RewardTips : public Component {
public:
    // Set in the template: [0] the name, [1] the chest's contents.
    std::vector<Ref<RewardTipsFormatBase>> _lst_Format;

    // At (pos_x, pos_y), the anchored position in the top bar's rectangle.
    void ShowTips(float pos_x, float pos_y, RewardInfoItem& rewardInfoItem);
    void ShowTips(float pos_x, float pos_y, const RewardData& rewardData);
    void HideTips();

    // Chests the contents; every other kind the name. Null when the template lacks it.
    RewardTipsFormatBase* GetFormat(RewardType type) const;
    RewardTipsFormatBase* CurrentFormat() const { return _currentFormat.Get(); }

private:
    void Place(float pos_x, float pos_y);

    Ref<RectTransform> rect;
    Ref<RewardTipsFormatBase> _currentFormat;

public:
    BOOST_DESCRIBE_CLASS(RewardTips, (Component), (_lst_Format), (), ())
};
