#pragma once
// The VIP investor's offer: a lump of coins, a few minutes' worth of the current income drawn anew at each visit,
// for a rewarded ad.
//
//     Popup_VipInvestorView::Show(ShowType::Change, ViewLayerType::Main, {});
//
// Events: "WatchAds", "Close" (declines).
#include "engine/ui/Text.h"
#include "game/ui/offers/BoostOfferPopup.h"

class Popup_VipInvestorController : public Quillon::UI::Controller {};

class Popup_VipInvestorView : public BoostOfferPopup<Popup_VipInvestorView, Popup_VipInvestorController> {
public:
    static constexpr RewardedAdsPlacement Placement = RewardedAdsPlacement::VipInvestor;
    static constexpr const char* DeclineEvent = "Close";
    static void Accept();
    static void Decline();

    Ref<Text> _reward;

    void InitUI() override;

public:
    BOOST_DESCRIBE_CLASS(Popup_VipInvestorView, (BaseView), (_reward), (), ())
};
