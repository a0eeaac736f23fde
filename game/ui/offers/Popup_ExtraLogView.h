#pragma once
// The extra-logs offer: a buckboard wagon of grape crates for a rewarded ad. While the popup is open the offer does
// not run out.
//
//     Popup_ExtraLogView::Show(ShowType::Change, ViewLayerType::Main, {});
//
// Events: "WatchAds", "Close_ExtraLog" (declines).
#include "engine/ui/Text.h"
#include "game/ui/offers/BoostOfferPopup.h"

class Popup_ExtraLogController : public Quillon::UI::Controller {};

class Popup_ExtraLogView : public BoostOfferPopup<Popup_ExtraLogView, Popup_ExtraLogController> {
public:
    static constexpr RewardedAdsPlacement Placement = RewardedAdsPlacement::ExtraLogs;
    static constexpr const char* DeclineEvent = "Close_ExtraLog";
    static void Accept();
    static void Decline();

    Ref<Text> DesciptionTxt;
    Ref<Text> NumGrapeTxt;

    void InitUI() override;

public:
    BOOST_DESCRIBE_CLASS(Popup_ExtraLogView, (BaseView), (DesciptionTxt, NumGrapeTxt), (), ())
};
