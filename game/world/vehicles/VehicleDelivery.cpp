#include "game/world/vehicles/VehicleDelivery.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/stores/DeliveryStorage.h"
#include "game/world/stores/ISubStorage.h"

REGISTER_COMPONENT(VehicleDelivery)

namespace {
DeliveryStorage* AsDelivery(const Ref<IStorage>& store) { return dynamic_cast<DeliveryStorage*>(store.Get()); }
} // namespace

// A truck takes its time over each load; the upgrade row may still set another step.
void VehicleDelivery::Init(const InitData& data) {
    _durationToLoadAndUnload = 1.25f;
    VehicleInProductionChain::Init(data);
}

void VehicleDelivery::OnDestroyed() {
    ReceivedOrderCommand.Clear();
    RemoveCommand.Clear();
    VehicleInProductionChain::OnDestroyed();
}

// The truck waits at the first sub-store of a store that is receiving an order, even while it is empty.
bool VehicleDelivery::CanGetProduct() {
    if (_beginSubStore || !_currentProducts.empty()) return false;
    for (const Ref<IStorage>& store : _beginStores) {
        auto* delivery = AsDelivery(store);
        if (!delivery || !delivery->IsReceivingOrder()) continue;
        for (const Ref<ISubStorage>& sub : store->GetSubStores()) {
            if (!sub || sub->GetOutputIsUsing()) continue;
            _beginSubStore = sub;
            _beginStore = store;
            sub->SetOutputIsUsing(true);
            return true;
        }
        return false;
    }
    return false;
}

ProductList VehicleDelivery::GetProducts() {
    if (!_beginSubStore) return {};
    ProductList products = _beginSubStore->GetProducts(_beginSubStore->TotalProducts());
    const size_t room =
        static_cast<size_t>(std::max(0, _maxProductCanGetDefault - static_cast<int>(_currentProducts.size())));
    if (products.size() > room) products.resize(room);
    return products;
}

void VehicleDelivery::StateWaiting(Phase phase) {
    if (phase == Phase::Exit) return;
    if (CanGetProduct()) SwitchState(STATE::GoLoad);
}

void VehicleDelivery::StateGoLoad(Phase phase) {
    if (phase == Phase::Enter) _path.clear();
    VehicleInProductionChain::StateGoLoad(phase);
}

void VehicleDelivery::DoLoading() {
    ProductList products = GetProducts();
    if (!products.empty()) TakeProducts(products);
    auto* delivery = AsDelivery(_beginStore);
    const int cargo = static_cast<int>(_currentProducts.size());
    const bool done = cargo >= _maxProductCanGetDefault || (cargo >= 1 && delivery && delivery->IsCompletingOrder());
    if (!done) return;
    _wait = true;
    WaitForTrip(_waitTimeWhenReachDestination, [this] {
        _wait = false;
        _path.clear();
        AppendPath(StorePath(_beginStore, _beginSubStore, true, 1));
        SwitchState(STATE::GoUnload);
    });
}

// The order hears of the load as the truck leaves; the store calls the next truck unless this one carries the last.
void VehicleDelivery::StateGoUnload(Phase phase) {
    if (phase == Phase::Enter) {
        if (auto* delivery = AsDelivery(_beginStore)) {
            const bool completing = delivery->IsCompletingOrder();
            ProductList load = _currentProducts;
            delivery->UpdateOrderData.Execute(load);
            if (!completing) ReceivedOrderCommand.Execute();
        }
        _unloadTimeline.Reset();
        _triggerMove = false;
        if (_beginSubStore) _beginSubStore->SetOutputIsUsing(false);
        return;
    }
    if (phase != Phase::Update || IsRemoved()) return;
    if (!_reachTarget) {
        Move();
        return;
    }
    Leave();
}

// Only after ForceBack: straight back to the gate, then load again if there is something to load.
void VehicleDelivery::StateBackhome(Phase phase) {
    if (phase == Phase::Enter) {
        _triggerMove = false;
        _path.clear();
        AppendPoint(_beginPosition.Get());
        if (_beginPosition) {
            GetNode().SetPosition(_beginPosition->Position());
            GetNode().SetRotation(_beginPosition->Rotation());
        }
        ForgetStores();
        return;
    }
    if (phase != Phase::Update) return;
    if (!_reachTarget) {
        Move();
        return;
    }
    SwitchState(CanGetProduct() ? STATE::GoLoad : STATE::Wating);
}

void VehicleDelivery::ForceCancelOrder() {
    if (IsRemoved()) return;
    if (_beginSubStore) _beginSubStore->SetOutputIsUsing(false);
    DropTripWaits();
    _wait = false;
    Leave();
}

// The products die with the truck; flagging them as well takes them off the map's list in the same walk.
void VehicleDelivery::Leave() {
    for (const Ref<IProduct>& product : _currentProducts)
        if (product) product->Remove();
    _currentProducts.clear();
    RemoveCommand.Execute();
    Remove();
}
