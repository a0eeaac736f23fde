#pragma once
// A time-travel token for gems: bought, it is used at once and pays its minutes of the current income. Tokens held
// from elsewhere show their count and a use button.
#include "game/ui/shop/ShopItem.h"

#include <string>

class ShopTimeTravelItem final : public ShopItem {
public:
    // A ConfigTimeTravelToken id.
    std::string _tokenID;
    Ref<Text> _timeTravelText;
    Ref<Node> _useBtn;
    Ref<Text> _currentTokenAmount;

    void Init() override;
    void ClickBuy() override;
    void ShowInfo() override;
    // Uses one held token; nothing when none is held.
    void UseToken();
};
BOOST_DESCRIBE_STRUCT(ShopTimeTravelItem, (ShopItem), (_tokenID, _timeTravelText, _useBtn, _currentTokenAmount))
