/*
 * Fills one reward cell from a reward record. Parts not bound in the scene are skipped, and the
 * title comes from a small table, with the kind's enum name as the fallback.
 */
#include "game/ui/orders/RewardOrderDetailInfoItem.h"

#include "engine/base/Reflect.h"
#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"

REGISTER_COMPONENT(RewardOrderDetailInfoItem)

const OrderedMap<RewardType, std::string>& RewardOrderDetailInfoItem::RewardsTitle() {
    // The screens call the water supply beer.
    static const OrderedMap<RewardType, std::string> titles{{RewardType::Coin, "Coin:"}, {RewardType::Star, "Star:"},
                                                            {RewardType::Gem, "Gem:"},   {RewardType::Gold, "Gold:"},
                                                            {RewardType::Food, "Food:"}, {RewardType::Water, "Beer:"}};
    return titles;
}

std::string RewardOrderDetailInfoItem::TitleOf(RewardType type) {
    const auto& titles = RewardsTitle();
    if (auto it = titles.find(type); it != titles.end()) return it->second;
    return std::string(EnumName(type)) + ":";
}

void RewardOrderDetailInfoItem::Load(const RewardOrderData& rewardData) {
    if (TypeTxt) TypeTxt->Value = TitleOf(rewardData.RewardType);
    if (ValueTxt) ValueTxt->Value = DoubleExtensions::ConvertToString(rewardData.Value);
    if (X2) X2->SetActive(rewardData.Multiple > 1);
    // A chance of 0.25 reads "25%". At 1 or more the text is emptied, so a reused cell does not
    // keep an earlier figure.
    if (ChanceTxt)
        ChanceTxt->Value = rewardData.Chance < 1 ? TextFormat::Number(rewardData.Chance * 100.0f, "F0") + "%" : "";
    if (Icon)
        if (GameSprite* sprites = GameSprite::Instance())
            Icon->Sprite = sprites->GetSpriteByRewardType(rewardData.RewardType);
    // Set on every load, so a cell hidden for experience shows again once it is loaded with
    // another kind.
    GetNode().SetActive(rewardData.RewardType != RewardType::Exp);
}
