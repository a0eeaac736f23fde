/*
 * Fills one reward row's texts and icon from an order's reward, then hides the whole row if that
 * reward is experience.
 */
#include "game/ui/seaport/RewardPortOrderInfoItem.h"

#include "engine/base/Reflect.h"
#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"
#include "game/ui/seaport/SeaportParts.h"

REGISTER_COMPONENT(RewardPortOrderInfoItem)

using namespace SeaportParts;

void RewardPortOrderInfoItem::Load(const RewardOrderData& rewardData) {
    const std::string name(EnumName(rewardData.RewardType));
    SetText(TypeTxt, name + ": ");
    SetText(ValueTxt, rewardData.Value < 0 ? "Some " + name : DoubleExtensions::ConvertToString(rewardData.Value));
    // A chance of 0.25 reads "25%"; at 1 or more the text is blanked.
    SetText(ChanceTxt, rewardData.Chance < 1
                           ? TextFormat::Format("{0:F0}%", static_cast<double>(rewardData.Chance) * 100)
                           : std::string());
    if (GameSprite* sprites = GameSprite::Instance(); sprites && Icon)
        Icon->Sprite = sprites->GetSpriteByRewardType(rewardData.RewardType);
    // Load has no step that shows the node again, so a hidden row must not be reused for another
    // type.
    if (rewardData.RewardType == RewardType::Exp) GetNode().SetActive(false);
}
