/*
 * Places the tooltip and passes the reward to the format that suits its kind. Both ShowTips
 * overloads position the card first, then remember the chosen format, which is the one HideTips
 * later acts on.
 */
#include "game/ui/rewards/RewardTips.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(RewardTips)

RewardTipsFormatBase* RewardTips::GetFormat(RewardType type) const {
    // The index is checked against the list because the template may hold fewer than two formats.
    const size_t index = type == RewardType::Chest ? 1 : 0;
    return index < _lst_Format.size() ? _lst_Format[index].Get() : nullptr;
}

void RewardTips::Place(float pos_x, float pos_y) {
    // The rectangle is looked up on first use and kept for later placements.
    if (!rect) rect = Ref<RectTransform>(Get<RectTransform>());
    if (rect) rect->AnchoredPosition = {pos_x, pos_y};
}

void RewardTips::ShowTips(float pos_x, float pos_y, RewardInfoItem& rewardInfoItem) {
    Place(pos_x, pos_y);
    _currentFormat = Ref<RewardTipsFormatBase>(GetFormat(rewardInfoItem.RewardData().RewardType));
    if (_currentFormat) _currentFormat->ShowTips(rewardInfoItem);
}

void RewardTips::ShowTips(float pos_x, float pos_y, const RewardData& rewardData) {
    Place(pos_x, pos_y);
    _currentFormat = Ref<RewardTipsFormatBase>(GetFormat(rewardData.RewardType));
    if (_currentFormat) _currentFormat->ShowTips(rewardData);
}

void RewardTips::HideTips() {
    // A format whose node is already inactive is left alone, so no shrink is started on it.
    if (_currentFormat && _currentFormat->GetNode().ActiveSelf()) _currentFormat->HideTips();
}
