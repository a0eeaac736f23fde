#pragma once
// One offer of the shop. Each kind sets itself up from the tables and the save when its pack starts, keeps itself up
// to date, and answers its own buttons, which the asset binds with ShopItemButton.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/common/RewardData.h"
#include "game/ui/shop/ShopDisableCondition.h"

class ShopItem : public Component {
public:
    Ref<Text> _title;
    Ref<Text> _price;
    Ref<ShopDisableCondition> _disableCondition;
    // Where the info tooltip points; the item itself when left out.
    Ref<Node> _infoPos;

    virtual void Init() = 0;
    virtual void ClickBuy() = 0;
    virtual void ShowInfo() {}

    bool IsDisable() const { return _disableCondition && _disableCondition->IsDisable(); }
    // Shown unless its condition leaves it out.
    void Refresh();

protected:
    // The top bar's tooltip for the reward, at _infoPos.
    void ShowRewardInfo(const RewardData& reward);
};
BOOST_DESCRIBE_STRUCT(ShopItem, (Component), (_title, _price, _disableCondition, _infoPos))
