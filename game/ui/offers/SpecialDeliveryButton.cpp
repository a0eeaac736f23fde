/*
 * Sets the notification node from HaveNoti whenever the SpecialDeliveryData subscription fires;
 * the record passed in is ignored and the controller is asked instead.
 */
#include "game/ui/offers/SpecialDeliveryButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"
#include "game/services/offers/SpecialDeliveryController.h"

REGISTER_COMPONENT(SpecialDeliveryButton)

void SpecialDeliveryButton::OnStart() {
    Quillon::UserData::SpecialDeliveryData.Subscribe(*this, [this](const auto&) {
        if (go_Notify) go_Notify->SetActive(SpecialDeliveryController::Instance().HaveNoti());
    });
}
