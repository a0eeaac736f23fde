#pragma once
// Binds a button of the shop to an operation of the item it belongs to (the nearest ShopItem among its parents).
//
//     <ShopItemButton Operation="OpenChest"/>
#include "engine/scene/ComponentRegistry.h"

enum class ShopItemOperation { ClickBuy = 0, ShowInfo = 1, OpenChest = 2, UseToken = 3 };
BOOST_DESCRIBE_ENUM(ShopItemOperation, ClickBuy, ShowInfo, OpenChest, UseToken)

class ShopItemButton final : public Component {
public:
    ShopItemOperation Operation = ShopItemOperation::ClickBuy;

    void Run();

protected:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(ShopItemButton, (Component), (Operation))
