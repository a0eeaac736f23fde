#pragma once
// One bonus of a port-order card in its evolve popup: now and at the next level ("MAX" at the top). Gold, coins and
// gems read as percent bonuses; experience is never shown.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/RewardData.h"

#include <boost/describe.hpp>

class RewardPortOrderUpgardeInfoItem : public Component {
public:
    // A next value below 0 stands for no next level.
    void Load(const RewardData& rewardData, const RewardData& nextRewardData);

    Ref<Text> TypeTxt;
    Ref<Text> ValueTxt;
    Ref<Text> NextValueTxt;
    Ref<UIImage> Icon;

    BOOST_DESCRIBE_CLASS(RewardPortOrderUpgardeInfoItem, (Component), (TypeTxt, ValueTxt, NextValueTxt, Icon), (), ())
};
