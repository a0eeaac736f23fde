#pragma once
// One reward line of a port-order card: "Gold: 12", "Coin: Some Coin", a gem's chance as a percent. Experience is
// never shown.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/RewardData.h"

#include <boost/describe.hpp>

class RewardPortOrderInfoItem : public Component {
public:
    // A value below 0 is an amount that the order decides when it is drawn.
    void Load(const RewardOrderData& rewardData);

    Ref<Text> TypeTxt;
    Ref<Text> ValueTxt;
    Ref<Text> ChanceTxt;
    Ref<UIImage> Icon;

    BOOST_DESCRIBE_CLASS(RewardPortOrderInfoItem, (Component), (TypeTxt, ValueTxt, ChanceTxt, Icon), (), ())
};
