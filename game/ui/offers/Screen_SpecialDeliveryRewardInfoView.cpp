/*
 * Hands the reward list given as the first opening parameter to _openReward; a missing parameter
 * counts as an empty list.
 */
#include "game/ui/offers/Screen_SpecialDeliveryRewardInfoView.h"

REGISTER_COMPONENT(Screen_SpecialDeliveryRewardInfoView)

void Screen_SpecialDeliveryRewardInfoView::InitUI() {
    BaseView::InitUI();
    const auto rewards = Parameter<std::vector<RewardData>>(0).value_or(std::vector<RewardData>{});
    if (_openReward) _openReward->Show(std::vector<std::optional<RewardData>>(rewards.begin(), rewards.end()));
}
