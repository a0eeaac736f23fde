/*
 * Redraws the badge from the order record each time its subscription fires. Redraw hides the four
 * containers, then shows those that fit the record.
 */
#include "game/ui/orders/OrderButton.h"

#include "game/model/UserData.h"
#include "game/ui/orders/OrderCardParts.h"

#include <string>

REGISTER_COMPONENT(OrderButton)

using OrderCardParts::SetShown;
using Quillon::UserData;

void OrderButton::OnStart() {
    UserData::OrderData.Subscribe(*this, [this](const auto&) { Redraw(); });
}

void OrderButton::Redraw() {
    const Quillon::OrderData& data = *UserData::OrderData.Value();
    for (const Ref<Node>* part :
         {&CooldownContainer, &OrderProcessContainer, &OrderCompletedGO, &OrderWaitingContainer})
        SetShown(*part, false);
    // Stands apart from the chain below, so the countdown can show beside a completed or
    // travelling order.
    if (data.CooldownTime > 0) {
        SetShown(CooldownContainer, true);
        // The cast drops the fraction: 59.8 reads "59s".
        if (CooldownOrderTxt) CooldownOrderTxt->Value = std::to_string(static_cast<int>(data.CooldownTime)) + "s";
    }
    // A completed order outranks one in delivery, and waiting customers show only when neither
    // exists and the cooldown is over.
    if (!data.OrdersCompleted.empty()) {
        SetShown(OrderCompletedGO, true);
    } else if (!data.OrdersInDelivery.empty()) {
        SetShown(OrderProcessContainer, true);
        const auto& line = data.OrdersInDelivery.front()->ProductOrderData;
        if (OrderProcessImg && line)
            OrderProcessImg->FillAmount = OrderCardParts::Fill(line->Quantity, line->MaxQuantity);
    } else if (data.CooldownTime <= 0) {
        const bool waiting = !data.OrdersRandom.empty();
        SetShown(OrderWaitingContainer, waiting);
        // A flag, not a head count.
        if (OrderWaitingCountTxt) OrderWaitingCountTxt->Value = waiting ? "1" : "0";
    }
}
