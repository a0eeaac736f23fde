#pragma once
// What the four boost-offer popups share: on opening they report themselves to analytics; "WatchAds" plays the
// offer's rewarded ad, and a watched ad accepts the offer and closes the popup; the decline event tells the offer's
// service and closes it. A failed or skipped ad leaves the popup open. Each popup names its placement, its decline
// event and its two answers:
//
//     class Popup_FlashSaleView : public BoostOfferPopup<Popup_FlashSaleView, Popup_FlashSaleController> {
//     public:
//         static constexpr RewardedAdsPlacement Placement = RewardedAdsPlacement::FlashSale;
//         static constexpr const char* DeclineEvent = "Close_FlashSale";
//         static void Accept();            // runs after the ad, when the popup may be gone
//         static void Decline();
//     };
//
// A decline event of "Close" is the base screen's: the service hears it only when it names this popup, which the
// base then closes.
#include "game/data/ConfigRewardedAds.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/platform/analytics/AttributionManager.h"
#include "game/ui/common/BaseView.h"

#include <string>

template <class Self, class ControllerT>
class BoostOfferPopup : public GameScreen<Self, ControllerT> {
public:
    void InitUI() override {
        BaseView::InitUI();
        AttributionManager::LogAdPopup(AdsActionManager::GetPlacementName(Self::Placement));
    }

    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override {
        if (eventName == "WatchAds") {
            AdsActionManager::ShowRewardedAds(Self::Placement, [] {
                Self::Accept();
                Self::Close(ViewLayerType::Main);
            });
        } else if (eventName == Self::DeclineEvent) {
            if (eventName != std::string("Close")) {
                Self::Decline();
                this->Close(nullptr, true);
            } else if (NamesThis(eventParams)) {
                Self::Decline();
            }
        }
        return BaseView::OnEvent(sender, eventType, eventName, eventParams);
    }

private:
    bool NamesThis(const EventParams& eventParams) const {
        return !eventParams.empty() && eventParams.front() == this->GetViewName();
    }
};
