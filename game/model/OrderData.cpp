/*
 * Moves customer orders through a delivery queue that holds two independent lanes, split by
 * whether the order fills the seaport storage. An order is under way when its IsProcessing flag is
 * set, and SendNext sets that flag on the first order of a lane that has none. Clear and Mend both
 * go through SendNext, so a lane with orders left in it does not stay idle after a map change or a
 * load.
 */
#include "game/model/OrderData.h"

#include "game/common/DebugLog.h"

#include <algorithm>

namespace Quillon {

std::shared_ptr<Order> Order::Make(OrderBy kind, ::ProductType type, int maxQuantity) {
    auto order = std::make_shared<Order>();
    order->OrderType = kind;
    order->ProductOrderData = std::make_shared<::Quillon::ProductOrderData>();
    order->ProductOrderData->ProductType = type;
    order->ProductOrderData->MaxQuantity = maxQuantity;
    return order;
}

void Order::Deliver(int quantity) {
    if (!ProductOrderData) return;
    ProductOrderData->Quantity += quantity;
}

bool Order::IsCompleted() const {
    return ProductOrderData && ProductOrderData->Quantity >= ProductOrderData->MaxQuantity;
}

void OrderData::Clear() {
    OrdersCompleted.clear();
    Orders.clear();
    OrdersRandom.clear();
    // Only the flag and the queue decide what happens next, so a seaport order that stays keeps
    // the units already delivered to it.
    std::erase_if(OrdersInDelivery, [](const auto& order) { return order->OrderType != OrderBy::BuildSeaport; });
    // The seaport order left over was waiting behind a customer order; nothing else would ever send it out.
    SendNext(OrderBy::BuildSeaport);
    CooldownTime = -1;
    AcceptOrderCount = 0;
    RandomOrderCountToCheckDropChest = 0;
    DropChest = false;
}

bool OrderData::Mend() {
    bool changed = false;
    auto mendList = [&](std::vector<std::shared_ptr<Order>>& orders, const char* name) {
        // Lists loaded from a save may hold null pointers; removing them here lets Clear read
        // OrderType without a check.
        auto dropped = std::erase_if(orders, [](const auto& order) { return !order || !order->ProductOrderData; });
        if (dropped > 0) {
            DebugLog::LogWarning(std::string("Save mended: OrderData: dropped orders without a line from ") + name);
            changed = true;
        }
    };
    mendList(OrdersCompleted, "OrdersCompleted");
    mendList(OrdersInDelivery, "OrdersInDelivery");
    mendList(Orders, "Orders");
    mendList(OrdersRandom, "OrdersRandom");
    // One kind stands for each lane: Random for the delivery store, BuildPortOrder for the seaport
    // storage.
    for (OrderBy lane : {OrderBy::Random, OrderBy::BuildPortOrder}) {
        if (!SendNext(lane)) continue;
        DebugLog::LogWarning("Save mended: OrderData: the first order in delivery is sent out");
        changed = true;
    }
    return changed;
}

std::shared_ptr<Order> OrderData::Processing(OrderBy kind) const {
    const bool lane = ToSeaportStorage(kind);
    for (const auto& order : OrdersInDelivery)
        if (order && order->IsProcessing && ToSeaportStorage(order->OrderType) == lane) return order;
    return nullptr;
}

std::shared_ptr<Order> OrderData::SendNext(OrderBy kind) {
    // Null also when the lane is busy, so a returned order is one that was started by this very
    // call.
    if (Processing(kind)) return nullptr;
    const bool lane = ToSeaportStorage(kind);
    for (const auto& order : OrdersInDelivery) {
        if (!order || ToSeaportStorage(order->OrderType) != lane) continue;
        order->IsProcessing = true;
        return order;
    }
    return nullptr;
}

} // namespace Quillon
