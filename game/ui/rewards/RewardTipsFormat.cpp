/*
 * Animates the tooltip's two formats and writes their texts. The base class scales the node in and
 * out and stores where the reward comes from, either a live cell or a copied value. Each format's
 * ShowTips calls the base first and then draws from ShownReward, so the reward must be stored
 * before the drawing starts. All tweens share animTweener, and the running one is ended before
 * another takes its place.
 */
#include "game/ui/rewards/RewardTipsFormat.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Node.h"
#include "framework/core/TextFormat.h"
#include "game/data/ConfigChest.h"

#include <algorithm>

REGISTER_COMPONENT(RewardTipsFormatBase)
REGISTER_COMPONENT(RewardTipsFormat_1)
REGISTER_COMPONENT(RewardTipsFormat_2)

namespace {
// Shared by the pop and the shrink, so both take the same time.
constexpr float PopSeconds = 0.1f;
}

// ---- The pop -------------------------------------------------------------------------------------------------------

void RewardTipsFormatBase::PopIn() {
    // Ending the old tween first keeps two of them from driving the node's scale at once.
    if (animTweener) animTweener->Kill(true);
    Node& node = GetNode();
    animTweener = Tweens::Scale(node, 1.0f, PopSeconds);
    // The node is switched on when the tween starts. The callback holds a Ref to the node and
    // tests it, as the node may be gone by then.
    animTweener->OnStart([tips = Ref<Node>(&node)] {
        if (tips) tips->SetActive(true);
    });
}

void RewardTipsFormatBase::ShowTips(RewardInfoItem& rewardInfoItem) {
    PopIn();
    _rewardInfoItem = Ref<RewardInfoItem>(&rewardInfoItem);
}

void RewardTipsFormatBase::ShowTips(const RewardData& rewardData) {
    PopIn();
    _rewardData = rewardData;
}

void RewardTipsFormatBase::HideTips() {
    if (animTweener) animTweener->Kill(true);
    Node& node = GetNode();
    animTweener = Tweens::Scale(node, 0.0f, PopSeconds);
    // Switching the node off waits for the end of the shrink; done earlier, it would hide the card
    // before the animation could be seen.
    animTweener->OnComplete([tips = Ref<Node>(&node)] {
        if (tips) tips->SetActive(false);
    });
}

std::optional<RewardData> RewardTipsFormatBase::ShownReward() const {
    if (_rewardInfoItem) return _rewardInfoItem->RewardData();
    return _rewardData;
}

// ---- The name ------------------------------------------------------------------------------------------------------

std::string RewardTipsFormat_1::RewardName(const std::optional<RewardData>& reward) {
    if (!reward) return "Unknown";
    switch (reward->RewardType) {
    case RewardType::Coin:
        return "Coin";
    case RewardType::Star:
        return "Star";
    case RewardType::Gem:
        return "Gem";
    case RewardType::Food:
        return "Food";
    case RewardType::Water:
        return "Beer";
    // Both card kinds show the reward's id, so "Mng_Crusher_1" reads "Mng_Crusher_1 Card".
    case RewardType::ManagerCard:
    case RewardType::RandomManagerCard:
        return TextFormat::Format("{0} Card", reward->ID);
    case RewardType::TimeTravelToken:
        return "Time Travel";
    default:
        return "Unknown";
    }
}

void RewardTipsFormat_1::ShowTips(RewardInfoItem& rewardInfoItem) {
    RewardTipsFormatBase::ShowTips(rewardInfoItem);
    DrawName();
}

void RewardTipsFormat_1::ShowTips(const RewardData& rewardData) {
    RewardTipsFormatBase::ShowTips(rewardData);
    DrawName();
}

void RewardTipsFormat_1::DrawName() {
    if (_txt_RewardName) _txt_RewardName->Value = RewardName(ShownReward());
}

// ---- The chest -----------------------------------------------------------------------------------------------------

void RewardTipsFormat_2::ShowTips(RewardInfoItem& rewardInfoItem) {
    RewardTipsFormatBase::ShowTips(rewardInfoItem);
    DrawChest();
}

void RewardTipsFormat_2::ShowTips(const RewardData& rewardData) {
    RewardTipsFormatBase::ShowTips(rewardData);
    DrawChest();
}

// Finds the chest by the reward's id and writes its heading and card range. A chest named
// "Premium" with the range 2 and 5 gives "Premium chest contains:" and "- Production Foremen
// cards: 2-5".
void RewardTipsFormat_2::DrawChest() {
    const std::optional<RewardData> reward = ShownReward();
    if (!reward) return;
    const auto& rows = Quillon::ConfigChest::Instance().dataArray();
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const Quillon::ConfigChestData& chest) { return chest.ID == reward->ID; });
    if (row == rows.end()) return;
    if (_txt_RewardName) _txt_RewardName->Value = TextFormat::Format("{0} chest contains:", row->Name);
    // Both ends of the range are read below, so a row with fewer than two numbers must not get
    // that far.
    if (_txt_CardReward && row->CardAmountRandomRange.size() >= 2)
        _txt_CardReward->Value = TextFormat::Format("- Production Foremen cards: {0}-{1}",
                                                    row->CardAmountRandomRange[0], row->CardAmountRandomRange[1]);
}
