#pragma once
// A chest on sale for gems: bought, it opens at once on the chest screen. Chests already held show their count and
// an open button.
#include "game/ui/shop/ShopItem.h"

#include <string>

class ShopChestItem : public ShopItem {
public:
    // A ConfigChest id.
    std::string _chestID;
    Ref<Text> _chestAmountText;
    Ref<Node> _openBtn;

    void Init() override;
    void ClickBuy() override;
    void ShowInfo() override;
    // Opens one held chest on the chest screen; nothing when none is held.
    void OpenChest();
};
BOOST_DESCRIBE_STRUCT(ShopChestItem, (ShopItem), (_chestID, _chestAmountText, _openBtn))
