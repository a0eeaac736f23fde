/*
 * Runs one delivery as a small state machine: Wait until the warehouse has room, In while driving
 * the first path, Idle for the single unloading, Out on the second path. Init builds the crates
 * and leaves the wagon waiting; UpdateLogic starts the two drives, and the arrival callbacks do
 * the rest. The crates stay in _currentProducts until a sub-store takes them or the wagon is
 * removed.
 */
#include "game/world/vehicles/ExtraRawGrapeWapon.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/UserData.h"
#include "game/world/AnimParam.h"
#include "game/world/map/Map.h"
#include "game/world/products/Product.h"
#include "game/world/stores/RawWarehouse.h"

using namespace Quillon;

REGISTER_COMPONENT(ExtraRawGrapeWapon)

void ExtraRawGrapeWapon::Init(const InitData& data) {
    if (auto* map = Arg<Map*>(data, 0); map && *map) _map = Ref<Map>(*map);
    if (auto* warehouse = Arg<::RawWarehouse*>(data, 1); warehouse && *warehouse) {
        _warehouse = *warehouse;
        _beginStorage = Ref<Object>(static_cast<Object*>(*warehouse));
    }
    if (auto* in = Arg<Waypoints>(data, 2)) _pathIn = *in;
    if (auto* out = Arg<Waypoints>(data, 3)) _pathOut = *out;
    const int* crates = Arg<int>(data, 4);
    if (auto* done = Arg<std::function<void(int)>>(data, 5)) _removeCallback = *done;
    Node& modelRoot = ModelHolder ? ModelHolder->GetNode() : GetNode();
    _animator = modelRoot.GetComponentInChildren<Animator>(true);

    const auto& kinds = ConfigKindOfVineyard::Instance().dataArray();
    if (crates && !kinds.empty()) {
        // Every crate is of the first configured kind; its log value comes from that kind's tree,
        // or is 0 when the tree is not found.
        const ConfigKindOfVineyardData& kind = kinds.front();
        const auto& trees = ConfigTree::Instance().Index();
        auto tree = trees.find(kind.TreeId);
        const float logValue = tree == trees.end() ? 0 : tree->second.LogValue;
        Node* holder = PointForProduct ? PointForProduct.Get() : &GetNode();
        for (int i = 0; i < *crates; ++i) {
            Ref<Product> crate = Product::Create(_map.Get(), kind, ProductType::Product_1, holder->Position(), holder);
            // A crate that could not be created is skipped, so the load, and the count reported at
            // the end, can be smaller than asked for.
            if (!crate) continue;
            crate->GetNode().SetLocalPosition(glm::vec3(0));
            crate->SetCoinValue(0);
            crate->SetLogValue(logValue);
            _currentProducts.emplace_back(crate.Get());
        }
        GameUtilities::SortProducts(_currentProducts, I, J, CellSize, SortType);
    }
    SetTrigger(AnimParam::Idle);
    _state = State::Wait;
}

void ExtraRawGrapeWapon::UpdateLogic(float deltaTime) {
    CheckCollider(deltaTime);
    // _warehouse is a raw pointer, so the Ref to the same object is tested with it before it is
    // followed.
    const bool warehouseAlive = _beginStorage && _warehouse;
    switch (_state) {
    case State::Wait:
        if (warehouseAlive && !_warehouse->IsFull()) Appear();
        return;
    case State::Idle:
        if (warehouseAlive) Unload();
        return;
    case State::In:
    case State::Out:
        return;
    }
}

void ExtraRawGrapeWapon::Appear() {
    SetTrigger(AnimParam::Move);
    if (ModelHolder) ModelHolder->SetGoing(true);
    // Set before the drive starts: with an empty path the callback runs at once and sets Idle,
    // which a later assignment of In would overwrite, and the wagon would never unload.
    _state = State::In;
    if (!_pathIn.empty() && _pathIn.front()) GetNode().SetPosition(_pathIn.front()->Position());
    DriveAlong(_pathIn, [this] { _state = State::Idle; });
}

// Whatever does not fit leaves with the wagon; the map sends the next wagon for it.
void ExtraRawGrapeWapon::Unload() {
    const int before = static_cast<int>(_currentProducts.size());
    for (const Ref<ISubStorage>& sub : _warehouse->GetSubStores()) {
        if (_currentProducts.empty()) break;
        // A sub-store of 9 holding 6 is offered 3 crates; a null, full or overfilled one is
        // skipped.
        const int room = sub ? sub->MaxProducts() - sub->TotalProducts() : 0;
        if (room > 0) sub->ReceiveProducts(_currentProducts, nullptr, room);
    }
    // ReceiveProducts works on the wagon's own list, so what was delivered is the drop in its
    // size: 8 crates before and 1 after make 7.
    const int delivered = before - static_cast<int>(_currentProducts.size());
    if (auto extraLog = UserData::ExtraLogData.Value()) {
        extraLog->RemainingLog -= delivered;
        UserData::ExtraLogData.Raise();
    }
    _state = State::Out;
    DriveAlong(_pathOut, [this] {
        // The callback and the count are copied out first, because the list is cleared and the
        // wagon removed before the callback runs.
        auto done = _removeCallback;
        const int left = static_cast<int>(_currentProducts.size());
        for (const Ref<IProduct>& crate : _currentProducts)
            if (crate) crate->Remove();
        _currentProducts.clear();
        Remove();
        if (done) done(left);
    });
}

// A way of no waypoints counts as driven at once.
void ExtraRawGrapeWapon::DriveAlong(const Waypoints& path, std::function<void()> arrived) {
    if (path.empty()) {
        arrived();
        return;
    }
    Move(path, std::move(arrived));
}

void ExtraRawGrapeWapon::SetTrigger(const std::string& trigger) {
    if (!_animator) return;
    _animator->ResetTrigger(trigger);
    _animator->SetTrigger(trigger);
}
