/*
 * Works through an order from its front line to its end. CanGetProduct reserves a pick-up
 * sub-store for the front line, GetProducts lists what to load for it and lowers the load limit to
 * what is missing, and DropProducts credits what was delivered and restores the limit. A finished
 * line leaves the list, so the next one moves to the front. With no lines left, CanGetProduct
 * refuses and no new trip begins.
 */
#include "game/world/vehicles/VehicleReceiveOrder.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/stores/IStorage.h"
#include "game/world/stores/ISubStorage.h"

#include <algorithm>

REGISTER_COMPONENT(VehicleReceiveOrder)

void VehicleReceiveOrder::ReceiveOrder(const std::vector<Quillon::ProductOrderData>& order) {
    _order.clear();
    for (const Quillon::ProductOrderData& line : order)
        _order.push_back({line.ProductType, line.Quantity, line.MaxQuantity});
}

// The sub-store with the most of the first line's goods, the first one on a tie.
bool VehicleReceiveOrder::CanGetProduct() {
    if (AwakeTimeRunOut() || _beginSubStore || !_currentProducts.empty() || _order.empty()) return false;
    const ProductType wanted = _order.front().ProductType;
    Ref<ISubStorage> best;
    Ref<IStorage> bestStore;
    int bestCount = 0;
    for (const Ref<IStorage>& store : _beginStores) {
        if (!store) continue;
        for (const Ref<ISubStorage>& sub : store->GetSubStores()) {
            if (!sub || sub->GetOutputIsUsing() || sub->IsEmpty()) continue;
            const ProductList held = sub->GetProducts(sub->TotalProducts());
            const auto count = static_cast<int>(std::ranges::count_if(
                held, [wanted](const Ref<IProduct>& p) { return p && p->GetProductType() == wanted; }));
            // bestCount starts at 0, so a sub-store holding none of the wanted goods is passed
            // over even when it is full of others.
            if (count <= bestCount) continue;
            best = sub;
            bestStore = store;
            bestCount = count;
        }
    }
    if (!best) return false;
    _beginSubStore = best;
    _beginStore = bestStore;
    best->SetOutputIsUsing(true);
    return true;
}

// The first line's goods in the sub-store's own order (the juice warehouse gives its oldest first), no more than
// the line still needs.
ProductList VehicleReceiveOrder::GetProducts() {
    if (_order.empty() || !_beginSubStore) return {};
    const Quillon::ProductOrderData& line = _order.front();
    // With 7 of 10 brought and a limit of 4, this trip loads at most 3. The lowered limit lasts
    // until DropProducts resets it.
    _maxProductCanGet = std::min(line.MaxQuantity - line.Quantity, _maxProductCanGet);
    ProductList wanted;
    for (const Ref<IProduct>& product : _beginSubStore->GetProducts(_beginSubStore->TotalProducts())) {
        if (static_cast<int>(wanted.size()) >= _maxProductCanGet) break;
        if (product && product->GetProductType() == line.ProductType) wanted.push_back(product);
    }
    return wanted;
}

void VehicleReceiveOrder::DropProducts(ProductList& products, int quantity) {
    // The base call takes dropped products out of the list, so whatever is in this copy but no
    // longer in products was delivered.
    const ProductList before = products;
    SleepVehicleInProductionChain::DropProducts(products, quantity);
    _maxProductCanGet = _maxProductCanGetDefault;
    for (const Ref<IProduct>& product : before) {
        if (std::ranges::find(products, product) != products.end() || !product) continue;
        auto line = std::ranges::find(_order, product->GetProductType(), &Quillon::ProductOrderData::ProductType);
        if (line == _order.end()) continue;
        if (++line->Quantity >= line->MaxQuantity) _order.erase(line);
    }
}

void VehicleReceiveOrder::ForceCancelOrder() {
    _order.clear();
    for (const Ref<IProduct>& product : _currentProducts)
        if (product) product->Remove();
    _currentProducts.clear();
    if (_beginSubStore) _beginSubStore->SetOutputIsUsing(false);
    if (_destinationSubStore) _destinationSubStore->SetInputIsUsing(false);
    DropTripWaits();
    _wait = false;
    // An idle or homeward vehicle keeps its state and route. From another state the route is
    // emptied first, so that BackHome does not continue the old one.
    if (State() == STATE::Wating || State() == STATE::BackHome) return;
    _path.clear();
    SwitchState(STATE::BackHome);
}
