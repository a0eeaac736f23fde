#include "game/ui/offers/Popup_VipInvestorView.h"

#include "game/common/DoubleExtensions.h"
#include "game/services/offers/VipInvestorController.h"

REGISTER_COMPONENT(Popup_VipInvestorView)

void Popup_VipInvestorView::InitUI() {
    VipInvestorController& investor = VipInvestorController::Instance();
    investor.GenerateRewardRandomFactor();
    BoostOfferPopup::InitUI();
    if (_reward) _reward->Value = DoubleExtensions::ConvertToString(investor.GetReward());
}

// The investor works the reward out again as he pays, from the same draw.
void Popup_VipInvestorView::Accept() { VipInvestorController::Instance().Accept(); }

void Popup_VipInvestorView::Decline() { VipInvestorController::Instance().Cancel(); }
