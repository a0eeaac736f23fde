#pragma once
// The flash sale: for a rewarded ad, a rush of customers and twice the speed for the delivery vehicles.
//
//     Popup_FlashSaleView::Show(ShowType::Change, ViewLayerType::Main, {});
//
// Events: "WatchAds", "Close_FlashSale" (declines).
#include "game/ui/offers/BoostOfferPopup.h"

class Popup_FlashSaleController : public Quillon::UI::Controller {};

class Popup_FlashSaleView : public BoostOfferPopup<Popup_FlashSaleView, Popup_FlashSaleController> {
public:
    static constexpr RewardedAdsPlacement Placement = RewardedAdsPlacement::FlashSale;
    static constexpr const char* DeclineEvent = "Close_FlashSale";
    static void Accept();
    static void Decline();
};
BOOST_DESCRIBE_STRUCT(Popup_FlashSaleView, (BaseView), ())
