/*
 * Keeps the icon in step with the double-money record: OnEnabled asks the controller whether the
 * icon shows, then subscribes once, and the subscription redraws the banked clock and the dot from
 * each record it is handed.
 */
#include "game/ui/offers/DoubleMoneyButton.h"

#include "game/common/GameUtilities.h"
#include "game/model/UserData.h"
#include "game/services/offers/DoubleMoneyController.h"

REGISTER_COMPONENT(DoubleMoneyButton)

void DoubleMoneyButton::OnEnabled() {
    if (_x2MoneyContainer) _x2MoneyContainer->SetActive(DoubleMoneyController::Instance().IsUnlock());
    // Enabling again refreshes only the icon's visibility; a second subscription would repeat each
    // redraw.
    if (_listening) return;
    _listening = true;
    Quillon::UserData::DoubleMoneyData.Subscribe(*this, [this](const auto& record) {
        if (!record) return;
        const bool banked = record->TickAccumulate > 0;
        if (_x2MoneyCdContainer) _x2MoneyCdContainer->SetActive(banked);
        if (banked && _x2MoneyCdTxt) _x2MoneyCdTxt->Value = GameUtilities::TicksToClock(record->TickAccumulate);
        if (go_Notify) go_Notify->SetActive(DoubleMoneyController::Instance().HasNoti());
    });
}
