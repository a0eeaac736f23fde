/*
 * Gives the vineyard workers their shared links, walking and hand-over steps. Source stores and
 * their destinations are kept in link lists, and a subclass makes its reservation by filling the
 * begin and destination references. The hand-over methods then forward to those sub-stores and do
 * nothing while they are null. The Done calls release the sub-stores' in-use flags and have to
 * come before Complete, which drops the references they work through.
 */
#include "game/world/workers/NPCInProductionChain.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "game/world/map/Map.h"

#include <algorithm>

void NPCInProductionChain::Init(const InitData& data) {
    // The argument is itself a pointer, so both the slot and the pointer in it are tested; without
    // a map _map stays null.
    if (auto* map = Arg<Map*>(data, 0); map && *map) _map = Ref<Map>(**map);
    if (auto* id = Arg<std::string>(data, 1)) _id = *id;
    _lastCollectTimeTick = Time::NowLocalTicks();
}

// Links

void NPCInProductionChain::AddBeginStore(const Ref<IStorage>& storage) {
    if (!ContainsBeginStorage(storage)) _beginStores.push_back(storage);
}

// Destinations linked to the storage are kept separately and stay until RemoveDestinationStore.
void NPCInProductionChain::RemoveBeginStore(const Ref<IStorage>& storage) { std::erase(_beginStores, storage); }

bool NPCInProductionChain::ContainsBeginStorage(const Ref<IStorage>& storage) const {
    return std::find(_beginStores.begin(), _beginStores.end(), storage) != _beginStores.end();
}

std::vector<Ref<IStorage>> NPCInProductionChain::GetDestinationStores(const Ref<IStorage>& beginStorage) {
    for (const auto& [begin, stores] : _destinationStores)
        if (begin == beginStorage) return stores;
    return {};
}

// A begin store has one entry, made with its first destination; a destination already listed is
// not added again.
void NPCInProductionChain::AddDestinationStore(const Ref<IStorage>& beginStorage, const Ref<IStorage>& storage) {
    auto entry = std::find_if(_destinationStores.begin(), _destinationStores.end(),
                              [&beginStorage](const auto& links) { return links.first == beginStorage; });
    if (entry == _destinationStores.end()) {
        _destinationStores.emplace_back(beginStorage, std::vector<Ref<IStorage>>{storage});
        return;
    }
    if (std::find(entry->second.begin(), entry->second.end(), storage) == entry->second.end())
        entry->second.push_back(storage);
}

void NPCInProductionChain::RemoveDestinationStore(const Ref<IStorage>& beginStorage) {
    std::erase_if(_destinationStores, [&beginStorage](const auto& links) { return links.first == beginStorage; });
}

// Gives -1 for an absent store, an index that ReorderBeginStores rejects.
int NPCInProductionChain::PositionOf(const std::vector<Ref<IStorage>>& stores, const Ref<IStorage>& store) {
    auto found = std::find(stores.begin(), stores.end(), store);
    return found == stores.end() ? -1 : static_cast<int>(found - stores.begin());
}

void NPCInProductionChain::ReorderBeginStores(const std::vector<Ref<IStorage>>& linkOrder, int chosen) {
    // The order is built in a local list, so linkOrder may be _beginStores itself. At an edge one
    // side runs out and the other goes on: position 0 of four gives 0 1 2 3, position 3 gives 3 2
    // 1 0.
    const int count = static_cast<int>(linkOrder.size());
    if (chosen < 0 || chosen >= count) return;
    std::vector<Ref<IStorage>> order{linkOrder[static_cast<size_t>(chosen)]};
    for (int step = 1; step < count; ++step) {
        if (chosen - step >= 0) order.push_back(linkOrder[static_cast<size_t>(chosen - step)]);
        if (chosen + step < count) order.push_back(linkOrder[static_cast<size_t>(chosen) + static_cast<size_t>(step)]);
    }
    _beginStores = std::move(order);
}

void NPCInProductionChain::WalkTo(VineyardSub& cell, size_t standIndex, std::function<void()> onArrived) {
    Ref<Node> stand = standIndex < cell.TargetPoints.size() ? cell.TargetPoints[standIndex] : Ref<Node>();
    // RouteTo is given the previous cell, so _lastCell is replaced only after the route is made;
    // it is null on the first walk.
    Waypoints route = cell.RouteTo(stand ? stand : Ref<Node>(&cell.GetNode()), _lastCell.Get());
    _lastCell = Ref<VineyardSub>(&cell);
    Move(route, std::move(onArrived));
}

// Hand-over

ProductList NPCInProductionChain::GetProducts() {
    return _beginSubStore ? _beginSubStore->GetProducts(1) : ProductList{};
}

void NPCInProductionChain::TakeProducts(const ProductList& products) {
    if (_beginSubStore) _beginSubStore->GiveProducts(products, this);
}

void NPCInProductionChain::DropProducts(ProductList& products, int quantity) {
    if (_destinationSubStore) _destinationSubStore->ReceiveProducts(products, this, quantity);
}

void NPCInProductionChain::ReceiveProducts(ProductList& products) {
    // Null entries are skipped, and the caller's list is left as it is.
    for (const Ref<IProduct>& product : products)
        if (product) _currentProducts.push_back(product);
}

bool NPCInProductionChain::CanDropProduct() { return _destinationSubStore && !_destinationSubStore->IsFull(); }

void NPCInProductionChain::TakeProductsDone() {
    if (_beginSubStore) _beginSubStore->SetOutputIsUsing(false);
}

void NPCInProductionChain::DropProductsDone() {
    if (_destinationSubStore) _destinationSubStore->SetInputIsUsing(false);
}

// Clears the references only: in-use flags still set on the sub-stores stay set.
void NPCInProductionChain::Complete() {
    _beginStore.Reset();
    _destinationStore.Reset();
    _beginSubStore.Reset();
    _destinationSubStore.Reset();
}

INPC* NPCInProductionChain::Manager() {
    Log::Error("A vineyard worker has no manager");
    return nullptr;
}

void NPCInProductionChain::OnManagerUpdate() { Log::Error("A vineyard worker has no manager"); }
