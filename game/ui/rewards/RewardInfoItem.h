#pragma once
// A reward cell: the reward's kind, its amount, its id and its icon. Any of the four parts may be left out of the
// template. The order cards, the orders screen and the battle-pass rows show their rewards in these.
//
//     Ref<Node> cell = Clone(*_rewardTemplate, &_rewardContainer->GetNode());
//     cell->SetActive(true);
//     cell->GetComponent<RewardInfoItem>()->Load({RewardType::Gem, 1500});
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/RewardData.h"

#include <boost/describe.hpp>

class RewardInfoItem : public Component {
public:
    Ref<Text> TypeTxt;
    Ref<Text> ValueTxt;
    Ref<Text> IDTxt;
    Ref<UIImage> Icon;

    // Keeps the reward and draws it: "Gem: ", the compact amount, the id, and the kind's icon (chests and tokens
    // from the shop's pictures, cards from the managers'). A reward with no picture leaves the icon empty.
    void Load(const ::RewardData& rewardData);
    const ::RewardData& RewardData() const { return _rewardData; }

private:
    ::RewardData _rewardData;

public:
    BOOST_DESCRIBE_CLASS(RewardInfoItem, (Component), (TypeTxt, ValueTxt, IDTxt, Icon), (), ())
};
