/*
 * Draws one reward into whichever of the cell's four widgets exist. Load keeps its own copy of the
 * reward for others to read back, then fills the texts and asks IconOf for a picture.
 */
#include "game/ui/rewards/RewardInfoItem.h"

#include "engine/base/Reflect.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"

REGISTER_COMPONENT(RewardInfoItem)

namespace {
// A kind without a name prefix gets its general icon. Otherwise the sprite name is the prefix
// followed by the reward's id, and the kind decides whether the shop's or the managers' pictures
// are searched.
SpriteRef IconOf(const RewardData& reward) {
    GameSprite* sprites = GameSprite::Instance();
    if (!sprites) return nullptr;
    const auto& prefixes = GameSprite::MapReward_SpriteName();
    auto prefix = prefixes.find(reward.RewardType);
    if (prefix == prefixes.end()) return sprites->GetSpriteByRewardType(reward.RewardType);
    const std::string name = prefix->second + reward.ID;
    switch (reward.RewardType) {
    case RewardType::Chest:
    case RewardType::TimeTravelToken:
        return sprites->GetSprite_Shop(name);
    default:
        return sprites->GetSprite_Manager(name);
    }
}
} // namespace

void RewardInfoItem::Load(const ::RewardData& rewardData) {
    _rewardData = rewardData;
    if (TypeTxt) TypeTxt->Value = std::string(EnumName(rewardData.RewardType)) + ": ";
    if (ValueTxt) ValueTxt->Value = DoubleExtensions::ConvertToString(rewardData.Value);
    if (IDTxt) IDTxt->Value = rewardData.ID;
    if (!Icon) return;
    Icon->Sprite = IconOf(rewardData);
    // A white box where a picture is missing would read as a broken reward.
    Icon->SetEnabled(Icon->Sprite != nullptr);
}
