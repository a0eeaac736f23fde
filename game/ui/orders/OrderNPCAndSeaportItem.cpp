/*
 * Shows one status at a time on a card shared by two kinds of order source. The owner calls Init
 * for the face and the press action, fills the texts through the UpdateContent methods, then picks
 * a state through an UpdateStatus method. Those state changes go through ShowOnly, which keeps the
 * status nodes mutually exclusive.
 */
#include "game/ui/orders/OrderNPCAndSeaportItem.h"

#include "framework/core/TextFormat.h"
#include "game/common/GameSprite.h"
#include "game/ui/orders/OrderCardParts.h"

REGISTER_COMPONENT(OrderNPCAndSeaportItem)

using OrderCardParts::SetShown;

void OrderNPCAndSeaportItem::OnCreated() {
    if (_button) _button->OnClick.Subscribe(*this, [this] { OnClick(); });
}

void OrderNPCAndSeaportItem::Init(const std::string& avatar, std::function<void()> onClick) {
    // An empty function is accepted and makes a press do nothing, since OnClick tests it first.
    _onClick = std::move(onClick);
    GameSprite* sprites = GameSprite::Instance();
    // An empty avatar name leaves the picture the card already has.
    if (Avatar && sprites && !avatar.empty()) Avatar->Sprite = sprites->GetSprite_Avatar(avatar);
}

void OrderNPCAndSeaportItem::UpdateContentOff(const std::string& content) {
    if (StatusOffTxt) StatusOffTxt->Value = content;
}

void OrderNPCAndSeaportItem::UpdateContentRequire(const std::string& require) {
    if (!RequireTxt) return;
    RequireTxt->Value = require;
    SetShown(RequireTxt, !require.empty());
}

void OrderNPCAndSeaportItem::UpdateContentWaitProduct(const std::string& content) {
    if (WaitProductTxt) WaitProductTxt->Value = content;
}

// Nodes are compared by identity, so the one passed in is switched on and the other set ones off
// in the same pass.
void OrderNPCAndSeaportItem::ShowOnly(const Ref<Node>& status) {
    for (const Ref<Node>* each :
         {&StatusOff, &StatusCooldown, &StatusInDelivery, &StatusInQueue, &StatusAvaiable, &StatusWaitProduct})
        SetShown(*each, each->Get() == status.Get());
}

void OrderNPCAndSeaportItem::UpdateStatusOff() { ShowOnly(StatusOff); }

void OrderNPCAndSeaportItem::UpdateStatusCooldown(const std::string& format, float second) {
    ShowOnly(StatusCooldown);
    if (CooldownTxt) CooldownTxt->Value = TextFormat::Format(format, {TextFormat::Number(second, "F0")});
}

void OrderNPCAndSeaportItem::UpdateStatusInDelivery() { ShowOnly(StatusInDelivery); }

void OrderNPCAndSeaportItem::UpdateStatusInQueue() { ShowOnly(StatusInQueue); }

void OrderNPCAndSeaportItem::UpdateStatusAvaiable() { ShowOnly(StatusAvaiable); }

void OrderNPCAndSeaportItem::UpdateStatusWaitProduct() { ShowOnly(StatusWaitProduct); }

void OrderNPCAndSeaportItem::OnClick() {
    // Runs a copy, because the action may destroy this card and its _onClick with it.
    auto onClick = _onClick;
    if (onClick) onClick();
}
