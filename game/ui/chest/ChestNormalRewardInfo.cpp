/*
 * Fills a plain reward's entry with its icon and amount text.
 */
#include "game/ui/chest/ChestNormalRewardInfo.h"

#include "engine/scene/Node.h"
#include "game/common/DoubleExtensions.h"

REGISTER_COMPONENT(ChestNormalRewardInfo)

void ChestNormalRewardInfo::Init(RewardType type, double amount, SpriteRef sprite) {
    _type = type;
    if (_icon) {
        // The null test comes before the move, which leaves sprite empty.
        _icon->GetNode().SetActive(sprite != nullptr);
        _icon->Sprite = std::move(sprite);
    }
    if (_amount) _amount->Value = "+" + DoubleExtensions::ConvertToString(amount);
}
