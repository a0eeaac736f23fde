/*
 * Binds a queue row to one order: Init stores it and wires the cancel button, then Reload draws it
 * with the shared card helpers.
 */
#include "game/ui/orders/OrderInQueueItem.h"

#include "game/services/orders/OrderService.h"
#include "game/ui/orders/OrderCardParts.h"

REGISTER_COMPONENT(OrderInQueueItem)

using namespace OrderCardParts;

void OrderInQueueItem::Init(std::shared_ptr<Quillon::Order> order) {
    _order = std::move(order);
    if (CancelOrderBtn) {
        // Init may run again on the same row. Without the clear, one click would also cancel the
        // order bound before.
        CancelOrderBtn->OnClick.Clear();
        // The order, not the row: cancelling rebuilds the board and destroys this row.
        CancelOrderBtn->OnClick.Subscribe(*this, [order = _order] { OrderService::Instance().CancelOrder(order); });
    }
    Reload(_order);
}

void OrderInQueueItem::Reload(const std::shared_ptr<Quillon::Order>& order) {
    if (!order) return;
    ShowProduct(TypeImg, *order);
    ShowCustomer(AvatarImg, *order);
    ShowQuantity(ValueTxt, *order);
    SetShown(CancelOrderBtn, true);
    ShowKind(OrderTypeTxt, *order);
    ShowTags(TagSeaport, TagAutoOrder, *order);
}
