#pragma once
// One reward of an order: its icon, its title ("Coin:"), the amount, a doubled mark and the chance of getting it when
// that is below certain. Experience is never shown.
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/RewardData.h"

#include <boost/describe.hpp>

#include <string>

class RewardOrderDetailInfoItem : public Component {
public:
    Ref<Text> TypeTxt;
    Ref<Text> ValueTxt;
    Ref<Text> ChanceTxt;
    Ref<UIImage> Icon;
    Ref<Node> X2;

    // The titles of the kinds that have one; the others read as their kind's name and ":".
    static const OrderedMap<RewardType, std::string>& RewardsTitle();
    static std::string TitleOf(RewardType type);

    void Load(const RewardOrderData& rewardData);
};
BOOST_DESCRIBE_STRUCT(RewardOrderDetailInfoItem, (Component), (TypeTxt, ValueTxt, ChanceTxt, Icon, X2))
