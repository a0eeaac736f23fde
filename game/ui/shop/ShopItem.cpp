/*
 * Shows or hides an offer by its condition and places its reward tooltip when a top bar exists.
 */
#include "game/ui/shop/ShopItem.h"

#include "game/ui/main/TopbarView.h"

void ShopItem::Refresh() { GetNode().SetActive(!IsDisable()); }

void ShopItem::ShowRewardInfo(const RewardData& reward) {
    TopbarView* topbar = TopbarView::Find(ViewLayerType::Top);
    if (!topbar) return;
    topbar->ShowRewardInfo(_infoPos ? *_infoPos : GetNode(), reward);
}
