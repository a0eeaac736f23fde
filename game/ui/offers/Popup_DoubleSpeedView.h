#pragma once
// The double-speed offer: twice the pace for every worker, machine and production vehicle for two minutes, for a
// rewarded ad. Opened from the icon while it shows, which holds the icon's countdown still.
//
//     Popup_DoubleSpeedView::Show(ShowType::Change, ViewLayerType::Main, {});
//
// Events: "WatchAds", "Close" (declines).
#include "game/ui/offers/BoostOfferPopup.h"

class Popup_DoubleSpeedController : public Quillon::UI::Controller {};

class Popup_DoubleSpeedView : public BoostOfferPopup<Popup_DoubleSpeedView, Popup_DoubleSpeedController> {
public:
    static constexpr RewardedAdsPlacement Placement = RewardedAdsPlacement::DoubleSpeed;
    static constexpr const char* DeclineEvent = "Close";
    static void Accept();
    static void Decline();
};
BOOST_DESCRIBE_STRUCT(Popup_DoubleSpeedView, (BaseView), ())
