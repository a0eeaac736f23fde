#pragma once
// The free chest of the day: five rewarded ads a day, thirty minutes apart, each opening a free chest at once. The
// wait to the next ad, or to midnight once the day's five are used, counts down on the item.
#include "game/ui/shop/ShopChestItem.h"

class ShopFreeChestItem final : public ShopChestItem {
public:
    Ref<Text> _dailyChestCountText;
    Ref<Text> _timerText;
    Ref<Node> _watchAdsBtn;

    void Init() override;
    // Plays the ad; the chest opens only once it was watched to the end.
    void ClickBuy() override;

protected:
    void OnUpdate(float dt) override;
};
BOOST_DESCRIBE_STRUCT(ShopFreeChestItem, (ShopChestItem), (_dailyChestCountText, _timerText, _watchAdsBtn))
