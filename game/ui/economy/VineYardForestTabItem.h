#pragma once
// One vineyard plot of the vineyard screen: its name and price with the buy button, or, once owned, the built mark
// with the growing time, the mature trees and the saplings. A plot that waits for the one before it says so. It
// redraws on every change of the vineyards and of the map record, which holds the coin balance.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/common/FlexibleUI.h"

#include <string>

class VineYardForestTabItem final : public Component {
public:
    Ref<Text> _title;
    Ref<Text> _stat;
    Ref<Text> _priceText;
    Ref<Text> _buyText;
    Ref<Node> _check;
    Ref<Node> _btnBG;
    Ref<FlexibleUIText> _priceTextSkinData;
    Ref<FlexibleUIText> _statSkinData;
    Ref<FlexibleUIText> _buyTextSkinData;
    Ref<Button> _btn;

    void Init(const std::string& id);
    bool CanBuyVineYard() const;
    void OnDataUpdate();
    void ClickBtn();

    const std::string& Id() const { return _id; }

private:
    void DrawOwned();

    std::string _id;
    double _price = 0;
};
BOOST_DESCRIBE_STRUCT(VineYardForestTabItem, (Component),
                      (_title, _stat, _priceText, _buyText, _check, _btnBG, _priceTextSkinData, _statSkinData,
                       _buyTextSkinData, _btn))
