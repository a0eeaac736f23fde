/*
 * Tracks one customer order as a list of lines, each with a delivered and a wanted count.
 * ReceiveOrder fills the lines and fires the order and truck commands; accepted packages then
 * raise the counts in ReceiveProducts, and the query methods read them back. CompleteOrder and
 * CancelOrder both lower the receiving flag, but only CancelOrder tells listeners and clears the
 * stacks.
 */
#include "game/world/stores/DeliveryStorage.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/products/Package.h"

#include <algorithm>

REGISTER_COMPONENT(DeliveryStorageSub)
REGISTER_COMPONENT(DeliveryStorage)

void DeliveryStorage::ReceiveOrder(const OrderedMap<ProductType, int>& order) {
    _isReceivingOrder = true;
    _order.clear();
    for (const auto& [type, count] : order)
        _order.push_back({type, 0, count});
    // Listeners get a copy, so _order can change while the command runs without touching the list
    // they were handed.
    auto lines = _order;
    ReceiveOrderReactiveCommand.Execute(lines);
    CallDeliveryTruckCommand.Execute();
}

bool DeliveryStorage::FullOrder() const {
    // A line may overshoot: one that wants 5 and gets two packages of 4 stands at 8 and counts as
    // delivered.
    return std::ranges::all_of(_order, [](const auto& line) { return line.Quantity >= line.MaxQuantity; });
}

bool DeliveryStorage::IsCompletingOrder() const { return FullOrder() && IsEmpty(); }

void DeliveryStorage::CompleteOrder() { _isReceivingOrder = false; }

void DeliveryStorage::CancelOrder() {
    _isReceivingOrder = false;
    CancelOrderReactiveCommand.Execute();
    for (auto& sub : SubStores)
        if (sub) sub->ForceClearProducts();
}

void DeliveryStorage::ReceiveProducts(const ProductList& products) {
    for (const auto& product : products) {
        auto* package = dynamic_cast<Package*>(product.Get());
        if (!package) continue;
        auto line = std::ranges::find(_order, package->ProductContainType(), &Quillon::ProductOrderData::ProductType);
        // Progress is counted in products, not packages: a package holding 4 adds 4 to its line.
        if (line != _order.end()) line->Quantity += package->QuantityProductContain();
        package->PlayEffect();
    }
}

void DeliveryStorage::SortProducts() {
    for (auto& sub : SubStores)
        if (sub) sub->SortCurrentProducts();
}

void DeliveryStorage::OnDestroyed() {
    // Listeners are dropped before the base tears down, so nothing it does there can reach them
    // through these commands.
    ReceiveOrderReactiveCommand.Clear();
    CancelOrderReactiveCommand.Clear();
    CallDeliveryTruckCommand.Clear();
    UpdateOrderData.Clear();
    ConfiguredStore::OnDestroyed();
}
