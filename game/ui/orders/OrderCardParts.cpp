/*
 * Stateless drawing helpers shared by the order cards. Each one checks its own widgets and data
 * and returns without drawing when something it needs is absent, so a card layout may leave parts
 * out and the card can call them unconditionally.
 */
#include "game/ui/orders/OrderCardParts.h"

#include "engine/base/Reflect.h"
#include "framework/core/TextFormat.h"
#include "game/common/DebugLog.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigChest.h"
#include "game/world/MainGameDefine.h"

using Quillon::Order;

namespace OrderCardParts {

float Fill(int quantity, int maxQuantity) {
    // Also keeps the division below away from zero. The result is not clamped, so it stays within
    // 0 to 1 only while quantity lies between 0 and maxQuantity.
    if (maxQuantity <= 0) return 1.0f;
    return static_cast<float>(quantity) / static_cast<float>(maxQuantity);
}

std::string PercentText(float fill) { return TextFormat::Number(fill * 100.0f, "F0") + "%"; }

void ShowProduct(const Ref<UIImage>& image, const Order& order) {
    GameSprite* sprites = GameSprite::Instance();
    // On a missing piece the image keeps the sprite it had.
    if (!image || !sprites || !order.ProductOrderData) return;
    image->Sprite = sprites->GetSpriteByProductType(static_cast<int>(order.ProductOrderData->ProductType));
}

void ShowCustomer(const Ref<UIImage>& image, const Quillon::OrderBase& order) {
    GameSprite* sprites = GameSprite::Instance();
    if (!image || !sprites || order.NPCId.empty()) return;
    const auto& avatars = Quillon::ConfigAvatar::Instance().Index();
    auto row = avatars.find(order.NPCId);
    // An empty id means no customer and passes silently above; an id without an avatar row is a
    // data error, so it is logged.
    if (row == avatars.end()) {
        DebugLog::LogError("Order card: no avatar row " + order.NPCId);
        return;
    }
    image->Sprite = sprites->GetSprite_Avatar(row->second.Icon);
}

void ShowQuantity(const Ref<Text>& text, const Order& order) {
    // The amount asked for, not the amount delivered so far.
    if (text && order.ProductOrderData) text->Value = std::to_string(order.ProductOrderData->MaxQuantity);
}

// Who asked for the order, in the player's words rather than the kind's name.
void ShowKind(const Ref<Text>& text, const Order& order) {
    if (!text) return;
    switch (order.OrderType) {
    case Quillon::OrderBy::NpcManager:
        text->Value = "Manager";
        break;
    case Quillon::OrderBy::BuildSeaport:
        text->Value = "Harbor";
        break;
    case Quillon::OrderBy::BuildPortOrder:
        text->Value = "Harbor store";
        break;
    // Takes in Random and any kind not named above.
    default:
        text->Value = "Customer";
        break;
    }
}

void ShowTags(const Ref<Node>& tagSeaport, const Ref<Node>& tagAutoOrder, const Order& order) {
    // Both harbor kinds share one tag. The two tags exclude each other, and an ordinary customer
    // order shows neither.
    const bool seaport =
        order.OrderType == Quillon::OrderBy::BuildSeaport || order.OrderType == Quillon::OrderBy::BuildPortOrder;
    SetShown(tagSeaport, seaport);
    SetShown(tagAutoOrder, order.OrderType == Quillon::OrderBy::NpcManager);
}

void ShowProgress(const Order& order, const std::string& format, const Ref<Text>& valueText,
                  const Ref<UIImage>& fillImage, const Ref<Text>& percentText) {
    if (!order.ProductOrderData) return;
    const auto& line = *order.ProductOrderData;
    // The format's arguments are, in order, delivered, wanted and product name.
    if (valueText)
        valueText->Value = TextFormat::Format(
            format, {line.Quantity, line.MaxQuantity, MainGameDefine::ProductName(line.ProductType)});
    // 3 delivered of 12 gives a fill of 0.25 and the text "25%".
    const float fill = Fill(line.Quantity, line.MaxQuantity);
    if (fillImage) fillImage->FillAmount = fill;
    if (percentText) percentText->Value = PercentText(fill);
}

} // namespace OrderCardParts
