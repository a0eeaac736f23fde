#pragma once
// A handful of gems for free once a day; taken, they come back at the next local midnight.
#include "game/ui/shop/ShopItem.h"

class ShopFreeGemItem final : public ShopItem {
public:
    Ref<Text> _timerText;
    Ref<Node> _openBtn;

    void Init() override;
    void ClickBuy() override;

protected:
    void OnUpdate(float dt) override;
};
BOOST_DESCRIBE_STRUCT(ShopFreeGemItem, (ShopItem), (_timerText, _openBtn))
