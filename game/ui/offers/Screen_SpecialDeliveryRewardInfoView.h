#pragma once
// What a special-delivery milestone gave, on a small card over the delivery screen, until the player taps it away.
//
//     Screen_SpecialDeliveryRewardInfoView::Show(ShowType::Push, ViewLayerType::Topmost,
//                                                {std::vector<RewardData>{reward}});
//
// Events: none of its own; "Close" that names it closes it.
#include "game/ui/common/BaseView.h"
#include "game/ui/rewards/RewardItemComp.h"

class Screen_SpecialDeliveryRewardInfoController : public Quillon::UI::Controller {};

class Screen_SpecialDeliveryRewardInfoView
    : public GameScreen<Screen_SpecialDeliveryRewardInfoView, Screen_SpecialDeliveryRewardInfoController> {
public:
    Ref<OpenRewardComp> _openReward;

    void InitUI() override;

public:
    BOOST_DESCRIBE_CLASS(Screen_SpecialDeliveryRewardInfoView, (BaseView), (_openReward), (), ())
};
