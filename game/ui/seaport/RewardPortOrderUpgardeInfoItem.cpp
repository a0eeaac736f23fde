/*
 * Fills one row that sets a bonus beside its value at the next level. The type, the icon and the
 * suffix come from the current reward; the next one gives only its value.
 */
#include "game/ui/seaport/RewardPortOrderUpgardeInfoItem.h"

#include "engine/base/Reflect.h"
#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"
#include "game/ui/seaport/SeaportParts.h"

REGISTER_COMPONENT(RewardPortOrderUpgardeInfoItem)

using namespace SeaportParts;

void RewardPortOrderUpgardeInfoItem::Load(const RewardData& rewardData, const RewardData& nextRewardData) {
    const RewardType type = rewardData.RewardType;
    SetText(TypeTxt, std::string(EnumName(type)) + ": ");
    const std::string suffix = type == RewardType::Exp ? "" : "%";
    SetText(ValueTxt, DoubleExtensions::ConvertToString(rewardData.Value) + suffix);
    // The sign is tested before formatting, so -1 reads "MAX" with no suffix, while 15 on a gold
    // bonus reads "15%".
    SetText(NextValueTxt, nextRewardData.Value < 0 ? std::string("MAX")
                                                   : TextFormat::Format("{0:F0}", nextRewardData.Value) + suffix);
    if (GameSprite* sprites = GameSprite::Instance(); sprites && Icon)
        Icon->Sprite = sprites->GetSpriteByRewardType(type);
    if (type == RewardType::Exp) GetNode().SetActive(false);
}
