/*
 * Draws one seaport order and sends its accept and cancel presses to the order service. Init
 * stores the order, wires the buttons and draws through Reload; after that UpdateProcess refreshes
 * the progress alone.
 */
#include "game/ui/orders/OrderSeaportItem.h"

#include "game/services/orders/OrderService.h"
#include "game/ui/orders/OrderCardParts.h"
#include "game/ui/orders/SleepingCarrier.h"
#include "game/world/MainGameDefine.h"

REGISTER_COMPONENT(OrderSeaportItem)

using namespace OrderCardParts;

void OrderSeaportItem::Init(std::shared_ptr<Quillon::Order> order, std::string inprogressFormat) {
    _inprogressFormat = std::move(inprogressFormat);
    _order = std::move(order);
    // The buttons hold the order, not the card: either press rebuilds the board, which destroys the card.
    if (AcceptOrderBtn) {
        // Without the clear, a second Init would leave the former subscription in place, and one
        // press would act on both orders.
        AcceptOrderBtn->OnClick.Clear();
        AcceptOrderBtn->OnClick.Subscribe(*this, [order = _order] { OrderService::Instance().AcceptOrder(order); });
    }
    if (CancelOrderBtn) {
        CancelOrderBtn->OnClick.Clear();
        CancelOrderBtn->OnClick.Subscribe(*this, [order = _order] { OrderService::Instance().CancelOrder(order); });
    }
    SleepingCarrier::Follow(*this, SleepBtn, MainGameDefine::VEHICLE_RECEIVE_ORDER_FOR_SEAPORT);
    Reload(_order);
}

// Draws from its argument, while UpdateProcess reads the stored order, so both must be the same
// order, as they are when Init calls this.
void OrderSeaportItem::Reload(const std::shared_ptr<Quillon::Order>& order) {
    if (!order) return;
    ShowProduct(TypeImg, *order);
    ShowCustomer(AvatarImg, *order);
    ShowQuantity(ValueTxt, *order);
    const bool processing = order->IsProcessing;
    SetShown(InProcessContainer, processing);
    SetShown(CancelOrderBtn, processing);
    SetShown(AcceptOrderBtn, !processing);
    if (processing) UpdateProcess();
}

void OrderSeaportItem::UpdateProcess() {
    if (!InProcessContainer || !_order) return;
    ShowProgress(*_order, _inprogressFormat, InProcessValueTxt, InProcessImg, InProcessValuePercentTxt);
    // Runs after Reload has shown the button, so a delivery that is already complete ends with
    // cancel hidden.
    SetShown(CancelOrderBtn, !_order->IsCompleted());
}
