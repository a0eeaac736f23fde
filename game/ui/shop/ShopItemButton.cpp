/*
 * Subscribes to the button on its own node and passes each click to the nearest ShopItem above it.
 */
#include "game/ui/shop/ShopItemButton.h"

#include "engine/ui/Button.h"
#include "game/ui/shop/ShopChestItem.h"
#include "game/ui/shop/ShopTimeTravelItem.h"

REGISTER_COMPONENT(ShopItemButton)

void ShopItemButton::OnStart() {
    if (auto* button = GetNode().GetComponent<Button>()) button->OnClick.Subscribe(*this, [this] { Run(); });
}

void ShopItemButton::Run() {
    auto* item = GetNode().GetComponentInParent<ShopItem>();
    if (!item) return;
    switch (Operation) {
    case ShopItemOperation::ClickBuy:
        item->ClickBuy();
        break;
    case ShopItemOperation::ShowInfo:
        item->ShowInfo();
        break;
    case ShopItemOperation::OpenChest:
        // OpenChest exists only on chest items, the free one included; on another kind of item the
        // click does nothing. UseToken below works the same way.
        if (auto* chest = dynamic_cast<ShopChestItem*>(item)) chest->OpenChest();
        break;
    case ShopItemOperation::UseToken:
        if (auto* token = dynamic_cast<ShopTimeTravelItem*>(item)) token->UseToken();
        break;
    }
}
