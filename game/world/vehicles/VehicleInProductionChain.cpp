/*
 * Runs a vehicle's round trip between stores as a state machine: wait at home, drive to a
 * sub-store and load one product per timeline cycle, drive to a drop stop and unload the same way,
 * then go on or return. Choosing a stop also reserves it through its in-use flag, and the
 * reservation has to be given back before the reference to the stop is dropped. Each step appends
 * its roads to _path, so the order of the calls that append is the order of the drive. Pauses at a
 * stop go through WaitForTrip, while _wait keeps the state from acting.
 */
#include "game/world/vehicles/VehicleInProductionChain.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/data/ConfigProductionChain.h"
#include "game/model/UserData.h"
#include "game/model/UserVehicle.h"
#include "game/services/ScreenPort.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/production/VehicleService.h"
#include "game/world/AnimParam.h"
#include "game/world/MainGameDefine.h"
#include "game/world/characters/INPCManager.h"
#include "game/world/characters/NPCManagerController.h"
#include "game/world/map/Map.h"
#include "game/world/products/Product.h"
#include "game/world/stores/IStorage.h"
#include "game/world/stores/ISubStorage.h"
#include "game/world/stores/StoreBase.h"
#include "game/world/stores/SubStore.h"

#include <algorithm>

using namespace Quillon;

REGISTER_COMPONENT(VehicleInProductionChain)

// Set up

void VehicleInProductionChain::Init(const InitData& data) {
    // Arguments are read by position: map, config row, home node, index. One that is absent leaves
    // its field as it was.
    if (auto* map = Arg<Map*>(data, 0); map && *map) _map = Ref<Map>(*map);
    if (auto* row = Arg<ConfigVehicleData>(data, 1)) _vehicleData = *row;
    if (auto* home = Arg<Node*>(data, 2)) _beginPosition = Ref<Node>(*home);
    if (auto* index = Arg<int>(data, 3)) _index = *index;
    _id = _vehicleData.ID;
    const auto& upgrades = ConfigVehicleUpgrade::Instance().Index();
    if (auto upgrade = upgrades.find(_id); upgrade != upgrades.end()) _vehicleUpgardeData = upgrade->second;

    _userVehicle = VehicleService::Instance().GetInfo(_id);
    _minProductCanGet = _vehicleData.MinProductCanGet;
    if (_userVehicle) {
        _maxProductCanGet = _maxProductCanGetDefault = _userVehicle->Capacity();
        _speedBase = _userVehicle->Speed();
        _ownedNpcManager = _userVehicle->OwnedNpcManager();
    }
    SetSpeed(_speedBase * _speedRate);

    UserData::VehicleData.Subscribe(*this, [this](const auto&) { OnVehicleUpdate(); });
    UserData::NPCManagerData.Subscribe(*this, [this](const auto&) { OnManagerUpdate(); });
    BuffManager::Instance()
        .UpdateBuffOnTarget
        .Subscribe([this](const std::string& target) {
            if (target == _id) OnVehicleUpdate();
        })
        .AddTo(*this);

    _sm.RegisterState(STATE::Wating, [this](Phase phase) { StateWaiting(phase); });
    _sm.RegisterState(STATE::GoLoad, [this](Phase phase) { StateGoLoad(phase); });
    _sm.RegisterState(STATE::GoUnload, [this](Phase phase) { StateGoUnload(phase); });
    _sm.RegisterState(STATE::BackHome, [this](Phase phase) { StateBackhome(phase); });
    SwitchState(STATE::Wating);
    // Clearing both flags on a state change makes the new state's first Move start a fresh drive;
    // a leftover _reachTarget would count as having arrived already.
    _sm.OnStateChanged.Subscribe(*this, [this](auto&) {
        _reachTarget = false;
        _triggerMove = false;
    });
    // Built here first because OnVehicleUpdate rebuilds the timelines only when the upgrade row
    // supplies usable durations, and returns early otherwise.
    BuildTimelines();
    OnVehicleUpdate();
}

void VehicleInProductionChain::OnStart() {
    Vehicle::OnStart();
    _animator = GetNode().GetComponentInChildren<Animator>(true);
}

void VehicleInProductionChain::OnDestroyed() {
    if (_userVehicle) _userVehicle->Dispose();
    Vehicle::OnDestroyed();
}

// Stats

void VehicleInProductionChain::OnVehicleUpdate() {
    if (!_userVehicle) return;
    _speedBase = _userVehicle->Speed();
    SetSpeed(_speedBase * _speedRate);
    _minProductCanGet = _vehicleData.MinProductCanGet;
    _maxProductCanGet = _maxProductCanGetDefault = _userVehicle->Capacity();
    // A faster vehicle also loads and unloads faster, when the upgrade row asks for it.
    if (!_vehicleUpgardeData) return;
    // The first entry is the time at the row's base speed; the second only has to be above zero to
    // switch the scaling on. With a first entry of 2, a SpeedBase of 4 and a current speed of 8,
    // the step takes 2 * (4 / 8) = 1 second.
    const auto& duration = _vehicleUpgardeData->DurationToLoadAndUnLoad;
    if (duration.size() < 2 || !(duration[1] > 0) || !(_speedBase > 0)) return;
    _durationToLoadAndUnload = duration[0] * (_vehicleUpgardeData->SpeedBase / _speedBase);
    BuildTimelines();
}

void VehicleInProductionChain::OnManagerUpdate() {
    if (!_userVehicle) return;
    // The manager is looked up until one is found; until then this handler changes neither speed
    // nor capacity.
    if (!_ownedNpcManager) _ownedNpcManager = _userVehicle->OwnedNpcManager();
    if (!_ownedNpcManager) return;
    SetSpeed(_userVehicle->Speed() * _speedRate);
    _maxProductCanGet = _maxProductCanGetDefault = _userVehicle->Capacity();
}

void VehicleInProductionChain::BuildTimelines() {
    const float d = _durationToLoadAndUnload;
    if (UseAnimationWhenLoadAndUnload) {
        _loadTimeline.Init(d, {{d * 0.25f, [this] { DoLoading(); }}});
        _unloadTimeline.Init(d,
                             {{d * 0.25f, [this] { PlayAnimationUnLoad(); }}, {d * 0.75f, [this] { DoUnLoading(); }}});
    } else {
        _loadTimeline.Init(d, {{d * 7 / 8, [this] { DoLoading(); }}});
        _unloadTimeline.Init(d, {{d * 7 / 8, [this] { DoUnLoading(); }}});
    }
}

// Every frame

void VehicleInProductionChain::UpdateLogic(float deltaTime) {
    CheckCollider(deltaTime);
    // State handlers receive just the phase, so the frame time is kept here for the timelines they
    // advance. The state machine runs even in a frame where the look-ahead held the vehicle still.
    _deltaTime = deltaTime;
    _sm.Update(deltaTime);
}

// States call this each frame until _reachTarget is set. _triggerMove lets the first call through
// and ignores the rest, so the drive isn't restarted every frame; it has to be cleared before
// another drive can begin.
void VehicleInProductionChain::Move() {
    if (_triggerMove) return;
    _reachTarget = false;
    _triggerMove = true;
    SetWheels(true);
    SetTrigger(AnimParam::Move);
    // Nothing to drive (a stop right where the vehicle stands): arrived.
    if (_path.empty()) {
        CompleteMove();
        return;
    }
    MoveableObject::Move(_path, [this] { CompleteMove(); });
}

void VehicleInProductionChain::CompleteMove() {
    _reachTarget = true;
    SetWheels(false);
    SetTrigger(AnimParam::Idle);
}

void VehicleInProductionChain::SetTrigger(const std::string& trigger) {
    // _animator is looked up in OnStart, so a trigger sent earlier, or on a model without an
    // animator, is ignored.
    if (!_animator) return;
    _animator->ResetTrigger(trigger);
    _animator->SetTrigger(trigger);
}

void VehicleInProductionChain::SetWheels(bool going) {
    if (_vehicleWheel) _vehicleWheel->SetGoing(going);
}

void VehicleInProductionChain::OnClick(const MapInputEvent&) {
    ScreenPort::Get().ShowStructure(Screen_StructureTab::Vehicle, _id);
}

void VehicleInProductionChain::OnTrail(bool value) {
    if (_vehicleWheel) _vehicleWheel->OnTrail(value);
}

// The action runs only if _tripGeneration still has the value it had when the wait began. A wait
// started in generation 3 that ends in generation 4 does nothing, so a pause from an abandoned
// trip can't move the vehicle on its next one.
void VehicleInProductionChain::WaitForTrip(float time, std::function<void()> action) {
    WaitToDo(time, [this, generation = _tripGeneration, action = std::move(action)] {
        if (generation == _tripGeneration) action();
    });
}

// States

void VehicleInProductionChain::StateWaiting(Phase phase) {
    if (phase == Phase::Enter) {
        SetTrigger(AnimParam::Idle);
        return;
    }
    if (phase != Phase::Update) return;
    // A true result has already chosen and reserved the sub-store, so the vehicle must go there.
    // The road from home is appended before the switch because StateGoLoad adds the store's own
    // road behind it on entry.
    if (CanGetProduct()) {
        AppendPath(
            VehiclePath(VehiclePathRow() ? VehiclePathRow()->OutputPathIndex : std::vector<int>{}, _beginSubStore));
        SwitchState(STATE::GoLoad);
        return;
    }
    // Cargo can be on board while waiting, either restored from a snapshot or brought home because
    // no stop had room. CanGetProduct refuses to load on top of it, so it is delivered first, by a
    // road that bypasses the begin store.
    if (!_currentProducts.empty() && CanDropProduct()) {
        if (const auto* row = VehiclePathRow()) {
            AppendPath(VehiclePath(row->OutputPathIndex, {}));
            AppendPath(row->PathToSkipBeginStore);
        }
        SwitchState(STATE::GoUnload);
    }
}

// Entry adds the road into the sub-store, or a straight line to its node when no road is
// configured. Updates then drive until arrival and afterwards advance the load timeline, whose
// action calls DoLoading once per cycle.
void VehicleInProductionChain::StateGoLoad(Phase phase) {
    if (phase == Phase::Enter) {
        _loadTimeline.Reset();
        _triggerMove = false;
        if (!AppendPath(StorePath(_beginStore, _beginSubStore, true, 0))) AppendPoint(SubStoreNode(_beginSubStore));
        return;
    }
    if (phase != Phase::Update || _wait) return;
    if (!_reachTarget) {
        Move();
        return;
    }
    _loadTimeline.Update(_deltaTime);
}

void VehicleInProductionChain::DoLoading() {
    ProductList products = GetProducts();
    // One product is taken per cycle, although GetProducts may offer a full load. With a capacity
    // of 3 and 5 products waiting, three cycles take one each and the third ends the loading.
    if (!products.empty()) TakeProducts({products.front()});
    const bool done = products.empty() || !_beginSubStore || _beginSubStore->IsEmpty() ||
                      static_cast<int>(_currentProducts.size()) >= _maxProductCanGet;
    if (!done) return;
    // Stops StateGoLoad from advancing the timeline during the pause; otherwise DoLoading would
    // fire again and queue a second departure.
    _wait = true;
    WaitForTrip(_waitTimeWhenReachDestination, [this] {
        _wait = false;
        TakeProductsDone();
        _path.clear();
        // The road out of the begin store goes in before the switch, since entering the next state
        // appends its own road after it. If CanDropProduct finds no stop, the vehicle goes home
        // loaded and StateWaiting tries again from there.
        AppendPath(StorePath(_beginStore, _beginSubStore, true, 1));
        SwitchState(CanDropProduct() ? STATE::GoUnload : STATE::BackHome);
    });
}

void VehicleInProductionChain::StateGoUnload(Phase phase) {
    if (phase == Phase::Enter) {
        EnterGoUnload();
        return;
    }
    if (phase != Phase::Update || _wait) return;
    if (!_reachTarget) {
        Move();
        return;
    }
    // Checked every frame at the stop: the reservation must still stand and there must be room. A
    // stop that this vehicle's own last product has filled doesn't count as lost, because
    // DoUnLoading sets _wait in the same call and the check above returns first.
    if (_destinationSubStore && _destinationSubStore->GetInputIsUsing() && !_destinationSubStore->IsFull()) {
        _unloadTimeline.Update(_deltaTime);
        return;
    }
    OnDropStopUnavailable();
}

// Also called while the vehicle is already in GoUnload and heads for a further stop. No state
// change happens then, so the drive flags and the timeline have to be reset here.
void VehicleInProductionChain::EnterGoUnload() {
    _unloadTimeline.Reset();
    _triggerMove = false;
    _reachTarget = false;
    if (!AppendPath(StorePath(_destinationStore, _destinationSubStore, false, 0)))
        AppendPoint(SubStoreNode(_destinationSubStore));
}

// Someone filled the stop while the vehicle was on its way. Its reservation is given back, and the next stop is
// chosen from where the vehicle stands, so it neither holds the stop for good nor drives the old roads again.
void VehicleInProductionChain::OnDropStopUnavailable() {
    // One action left means the product has been shown leaving but not handed over. It already
    // hangs under the sub-store while still listed as cargo, so it is put back on the holder.
    const bool productShownLeaving = UseAnimationWhenLoadAndUnload && _unloadTimeline.TriggersCount() == 1;
    if (productShownLeaving && !_currentProducts.empty() && _currentProducts.back()) {
        Hold(_currentProducts.back());
        SortCargo();
    }
    if (_destinationSubStore) _destinationSubStore->SetInputIsUsing(false);
    _path.clear();
    CheckMoveToNextStoreToDrop();
}

// Hands over one product per cycle and works out the share anew each time. With 4 on board and two
// empty stops the share is 2, so 2 should remain; after one drop the stops hold 1 and 0, the share
// of the remaining 3 is 1, and 2 should still remain. The second drop reaches that number and ends
// the stop.
void VehicleInProductionChain::DoUnLoading() {
    const int cargo = static_cast<int>(_currentProducts.size());
    const int share = _dropBalance ? BalanceShare(cargo) : cargo;
    _remainingProductAfterDrop = cargo - share;
    DropProducts(_currentProducts, 1);
    const bool done = !_destinationSubStore || _destinationSubStore->IsFull() ||
                      static_cast<int>(_currentProducts.size()) <= _remainingProductAfterDrop;
    if (!done) return;
    _wait = true;
    WaitForTrip(_waitTimeWhenReachDestination, [this] {
        _wait = false;
        // Order matters in this callback. DropProductsDone and both road look-ups need
        // _destinationSubStore, so ForgetStores comes after them; it has to come before
        // CanGetProduct, which refuses while a begin sub-store is still set.
        DropProductsDone();
        _path.clear();
        AppendPath(StorePath(_destinationStore, _destinationSubStore, false, 1));
        if (!_currentProducts.empty()) {
            CheckMoveToNextStoreToDrop();
            return;
        }
        if (const auto* row = VehiclePathRow())
            AppendPath(VehiclePath(row->OutputPathFromDestinationStoreIndex, _destinationSubStore));
        ForgetStores();
        // If another load is ready, the vehicle drives straight from the drop stop to the begin
        // store without going home in between.
        if (CanGetProduct()) {
            if (const auto* row = VehiclePathRow())
                AppendPath(VehiclePath(row->InputPathToBeginStoreIndex, _beginSubStore));
            SwitchState(STATE::GoLoad);
            return;
        }
        SwitchState(STATE::BackHome);
    });
}

// Picks the next stop for the cargo that is left. The caller must have given back the old
// reservation, because CanDropProduct overwrites _destinationSubStore; the old one is kept in
// previous to find the road home if no stop has room.
void VehicleInProductionChain::CheckMoveToNextStoreToDrop() {
    _unloadTimeline.Reset();
    const Ref<ISubStorage> previous = _destinationSubStore;
    if (CanDropProduct()) {
        // The same stop may be chosen again. The vehicle already stands there with _reachTarget
        // set, so it simply goes on unloading with a fresh timeline.
        if (!(_destinationSubStore == previous)) EnterGoUnload();
        return;
    }
    if (const auto* row = VehiclePathRow()) AppendPath(VehiclePath(row->OutputPathFromDestinationStoreIndex, previous));
    SwitchState(STATE::BackHome);
}

void VehicleInProductionChain::PlayAnimationUnLoad() {
    if (!_destinationSubStore) return;
    if (_currentProducts.empty()) {
        Log::Error("=======PlayAnimationUnLoad: {}", _id);
        return;
    }
    auto* product = dynamic_cast<Product*>(_currentProducts.back().Get());
    auto* subStore = dynamic_cast<SubStore*>(_destinationSubStore.Get());
    if (!product || !subStore) return;
    // The point is saved before the change of parent, while the product is still at its place on
    // the vehicle. Sorting a copy of the sub-store's list with this product at the end finds its
    // future slot without adding it to the store. It stays in _currentProducts until DoUnLoading
    // hands it over.
    product->SavePointBeforeSwap();
    product->GetNode().SetParent(&subStore->GetNode(), true);
    ProductList landing = subStore->CurrentProducts();
    landing.push_back(_currentProducts.back());
    subStore->SortProducts(landing);
    product->AnimationTween(_durationToLoadAndUnload * 0.5f);
}

void VehicleInProductionChain::StateBackhome(Phase phase) {
    if (phase == Phase::Enter) {
        _triggerMove = false;
        if (const auto* row = VehiclePathRow(); !row || !AppendPath(row->InputPathIndex))
            AppendPoint(_beginPosition.Get());
        ForgetStores();
        return;
    }
    if (phase != Phase::Update) return;
    if (!_reachTarget) {
        Move();
        return;
    }
    _path.clear();
    SwitchState(STATE::Wating);
}

// Drops the references without touching the in-use flags. Reservations must be given back
// beforehand, since afterwards nothing here knows which sub-stores were held.
void VehicleInProductionChain::ForgetStores() {
    _beginSubStore.Reset();
    _destinationSubStore.Reset();
    _beginStore.Reset();
    _destinationStore.Reset();
}

// Abandons the trip from any state. Both reservations are released while their references are
// still set, and _wait is cleared by hand because the dropped wait that would have cleared it no
// longer runs.
void VehicleInProductionChain::ForceBack() {
    if (_beginSubStore) _beginSubStore->SetOutputIsUsing(false);
    if (_destinationSubStore) _destinationSubStore->SetInputIsUsing(false);
    DropTripWaits();
    _wait = false;
    // A product already on its way into the drop stop comes back on board.
    for (const Ref<IProduct>& product : _currentProducts)
        if (product) Hold(product);
    SortCargo();
    // A vehicle that is at home or already returning keeps its state and route; otherwise the
    // remaining roads of the old trip are thrown away.
    if (State() == STATE::Wating || State() == STATE::BackHome) return;
    _path.clear();
    SwitchState(STATE::BackHome);
}

// Choosing stops

bool VehicleInProductionChain::CanGetProduct() {
    // Takes the first sub-store, in the order the stores were added, that is unreserved and holds
    // at least _minProductCanGet: with a minimum of 3, one holding 2 is passed over. Setting the
    // flag keeps other vehicles that check it from choosing the same one.
    if (_beginSubStore || !_currentProducts.empty()) return false;
    for (const Ref<IStorage>& store : _beginStores) {
        if (!store) continue;
        for (const Ref<ISubStorage>& sub : store->GetSubStores()) {
            if (!sub || sub->GetOutputIsUsing() || sub->IsEmpty() || sub->TotalProducts() < _minProductCanGet) continue;
            _beginSubStore = sub;
            _beginStore = store;
            sub->SetOutputIsUsing(true);
            return true;
        }
    }
    return false;
}

bool VehicleInProductionChain::CanDropProduct() {
    if (_currentProducts.empty()) return false;
    // With _continueDropByInOrder, a vehicle coming from the stop of order 1 considers orders 2
    // and up. Otherwise the limit is -1, which lets in order 0 and above.
    const int after = _continueDropByInOrder && _destinationSubStore ? _destinationSubStore->GetInOrder() : -1;
    Ref<ISubStorage> chosen;
    Ref<IStorage> chosenStore;
    for (const Ref<IStorage>& begin : _beginStores) {
        if (!begin || begin->GetSubStores().empty()) continue;
        for (const Ref<IStorage>& store : GetDestinationStores(begin)) {
            if (!store) continue;
            for (const Ref<ISubStorage>& sub : store->GetSubStores()) {
                if (!sub || sub->GetInputIsUsing() || sub->IsFull() || sub->GetInOrder() <= after) continue;
                // Without _dropBalance the first match stays chosen. With it the stop holding the
                // fewest products wins and a tie keeps the earlier one: for 4, 2 and 2 the second
                // is taken.
                if (chosen && (!_dropBalance || sub->TotalProducts() >= chosen->TotalProducts())) continue;
                chosen = sub;
                chosenStore = store;
            }
        }
    }
    if (!chosen) return false;
    // The previous destination is replaced only on success, so after a failed search the caller
    // can still read it.
    _destinationSubStore = chosen;
    _destinationStore = chosenStore;
    chosen->SetInputIsUsing(true);
    return true;
}

// How many of the cargo this stop takes when the load is spread over every drop sub-store with room, the emptiest
// first: the current stop wins ties, so a vehicle leaves a few at a time rather than zigzagging.
int VehicleInProductionChain::BalanceShare(int cargo) const {
    std::vector<Ref<ISubStorage>> candidates;
    for (const Ref<IStorage>& begin : _beginStores) {
        if (!begin) continue;
        for (const Ref<IStorage>& store : const_cast<VehicleInProductionChain*>(this)->GetDestinationStores(begin)) {
            if (!store) continue;
            for (const Ref<ISubStorage>& sub : store->GetSubStores())
                if (sub && !sub->IsFull() && (!sub->GetInputIsUsing() || sub == _destinationSubStore))
                    candidates.push_back(sub);
        }
    }
    // Moves the current stop to the front exactly once, even if it was collected several times or
    // not at all. Index 0 is then its share, and the strict comparison below gives it the ties.
    std::erase(candidates, _destinationSubStore);
    candidates.insert(candidates.begin(), _destinationSubStore);

    std::vector<int> fill, room, assigned(candidates.size(), 0);
    for (const Ref<ISubStorage>& sub : candidates) {
        fill.push_back(sub ? sub->TotalProducts() : 0);
        room.push_back(sub ? sub->MaxProducts() : 0);
    }
    int placed = 0;
    // Deals the cargo out one by one to the lowest fill that still has room. For 5 products, a
    // current stop at 2 of 6 and another at 0 of 3, the other gets two, the current one, the other
    // its third and last, and the current one more: the share here is 2.
    for (int left = cargo; left > 0; --left) {
        int best = -1;
        for (size_t i = 0; i < candidates.size(); ++i)
            if (fill[i] < room[i] && (best < 0 || fill[i] < fill[static_cast<size_t>(best)]))
                best = static_cast<int>(i);
        if (best < 0) break;
        ++fill[static_cast<size_t>(best)];
        ++assigned[static_cast<size_t>(best)];
        ++placed;
    }
    // At least 1, so that a stop already driven to takes something even when the others are
    // emptier. If no stop has room, the whole cargo is returned as the share.
    return placed > 0 ? std::max(assigned[0], 1) : cargo;
}

// Hand-over

ProductList VehicleInProductionChain::GetProducts() {
    return _beginSubStore ? _beginSubStore->GetProducts(_maxProductCanGet) : ProductList{};
}

void VehicleInProductionChain::TakeProducts(const ProductList& products) {
    if (_beginSubStore) _beginSubStore->GiveProducts(products, this);
}

void VehicleInProductionChain::ReceiveProducts(ProductList& products) {
    for (const Ref<IProduct>& product : products) {
        if (!product) continue;
        auto* flying = dynamic_cast<Product*>(product.Get());
        // The starting point has to be saved before Hold moves the product to a new parent. The
        // tween starts after SortCargo, once the product has its slot on board. The caller's list
        // is emptied at the end.
        if (UseAnimationWhenLoadAndUnload && flying) flying->SavePointBeforeSwap();
        Ref<IProduct> held = product;
        Hold(held);
        _currentProducts.push_back(product);
        if (_closeTheLidAfterTake) product->FinalStep();
    }
    SortCargo();
    if (UseAnimationWhenLoadAndUnload)
        for (const Ref<IProduct>& product : products)
            if (auto* flying = dynamic_cast<Product*>(product.Get()))
                flying->AnimationTween(_durationToLoadAndUnload * 0.5f);
    products.clear();
}

void VehicleInProductionChain::DropProducts(ProductList& products, int quantity) {
    for (int i = 0; i < quantity; ++i) {
        if (_id == MainGameDefine::VEHICLE_TRANSPORT_CRATE_ID) NPCManagerService::Instance().LogCrateTransported();
        if (_id == MainGameDefine::VEHICLE_TRANSPORT_PACKAGE_ID) NPCManagerService::Instance().LogProductPackage();
    }
    if (_destinationSubStore) _destinationSubStore->ReceiveProducts(products, this, quantity);
    // Entries left empty by the hand-over are removed, so the cargo size that DoUnLoading compares
    // counts just what is still on board.
    std::erase_if(products, [](const Ref<IProduct>& product) { return !product; });
    SortCargo();
}

void VehicleInProductionChain::TakeProductsDone() {
    if (!_beginSubStore) return;
    _beginSubStore->SetOutputIsUsing(false);
    _beginSubStore->GiveProductsDone(this);
}

void VehicleInProductionChain::DropProductsDone() {
    if (!_destinationSubStore) return;
    _destinationSubStore->SetInputIsUsing(false);
    _destinationSubStore->ReceiveProductsDone(this);
}

// Links

void VehicleInProductionChain::AddBeginStore(const Ref<IStorage>& storage) {
    // A store is linked once however often it is added. The order of adding is the order in which
    // CanGetProduct tries the stores.
    if (std::find(_beginStores.begin(), _beginStores.end(), storage) == _beginStores.end())
        _beginStores.push_back(storage);
}

void VehicleInProductionChain::RemoveBeginStore(const Ref<IStorage>& storage) { std::erase(_beginStores, storage); }

std::vector<Ref<IStorage>> VehicleInProductionChain::GetDestinationStores(const Ref<IStorage>& beginStorage) {
    for (const auto& [begin, destinations] : _destinationStores)
        if (begin == beginStorage) return destinations;
    return {};
}

void VehicleInProductionChain::AddDestinationStore(const Ref<IStorage>& beginStorage, const Ref<IStorage>& storage) {
    auto entry = std::find_if(_destinationStores.begin(), _destinationStores.end(),
                              [&beginStorage](const auto& e) { return e.first == beginStorage; });
    if (entry == _destinationStores.end()) {
        _destinationStores.emplace_back(beginStorage, std::vector<Ref<IStorage>>{});
        // Appending may move the vector's storage and invalidate entry, so it is fetched again.
        entry = std::prev(_destinationStores.end());
    }
    if (std::find(entry->second.begin(), entry->second.end(), storage) == entry->second.end())
        entry->second.push_back(storage);
}

void VehicleInProductionChain::RemoveDestinationStore(const Ref<IStorage>& beginStorage) {
    std::erase_if(_destinationStores, [&beginStorage](const auto& e) { return e.first == beginStorage; });
}

// Routes

const ConfigVehiclePathData* VehicleInProductionChain::VehiclePathRow() const {
    // Vehicles of the same id are told apart by _index, so each can have its own roads. Without a
    // row the result is null, and callers leave out those roads or fall back to a point.
    for (const ConfigVehiclePathData& row : ConfigVehiclePath::Instance().dataArray())
        if (row.Vehicle == _id && row.Index == _index) return &row;
    return nullptr;
}

// The entry for the sub-store's drop order, the last one for an order beyond the list.
int VehicleInProductionChain::VehiclePath(const std::vector<int>& column, const Ref<ISubStorage>& subStore) const {
    // -1 stands for no road, which AppendPath turns down. Without a sub-store the order counts as
    // 0: in a column of {4, 7} that gives 4, while order 5 is clamped to the last entry, 7.
    if (column.empty()) return -1;
    const int order = subStore ? subStore->GetInOrder() : 0;
    return column[static_cast<size_t>(std::clamp(order, 0, static_cast<int>(column.size()) - 1))];
}

int VehicleInProductionChain::StorePath(const Ref<IStorage>& store, const Ref<ISubStorage>& subStore, bool output,
                                        int leg) const {
    // Leg 0 is the road into the sub-store and leg 1 the road out. A store that isn't a StoreBase,
    // a missing row or a column too short for the leg all give -1.
    auto* named = dynamic_cast<StoreBase*>(store.Get());
    if (!named || !subStore) return -1;
    for (const ConfigPathData& row : ConfigPath::Instance().dataArray()) {
        if (row.Storage != named->ID() || row.SubStorage != subStore->GetIndex()) continue;
        const std::vector<int>& column = output ? row.OutputPathIndex : row.InputPathIndex;
        return leg < static_cast<int>(column.size()) ? column[static_cast<size_t>(leg)] : -1;
    }
    return -1;
}

bool VehicleInProductionChain::AppendPath(int pathNumber) {
    // On failure _path is left unchanged, and the false result lets callers add a straight point
    // instead.
    if (pathNumber < 0 || !_map) return false;
    Waypoints road = _map->GetPath(pathNumber);
    if (road.empty()) return false;
    _path.insert(_path.end(), road.begin(), road.end());
    return true;
}

void VehicleInProductionChain::AppendPoint(Node* point) {
    if (point) _path.emplace_back(point);
}

Node* VehicleInProductionChain::SubStoreNode(const Ref<ISubStorage>& subStore) const {
    auto* object = dynamic_cast<Component*>(subStore.Get());
    return object ? &object->GetNode() : nullptr;
}

Node* VehicleInProductionChain::CargoHolder() const {
    return PointForProduct ? PointForProduct.Get() : &const_cast<VehicleInProductionChain*>(this)->GetNode();
}

// Cargo keeps its own size on board, whatever the scale of the vehicle's model.
void VehicleInProductionChain::Hold(const Ref<IProduct>& product) {
    // The product must not be null. Scale and rotation are reset after the change of parent; its
    // place in the grid is left to SortCargo.
    Node& node = product->GetNode();
    node.SetParent(CargoHolder(), true);
    node.SetLocalScale(glm::vec3(1));
    node.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void VehicleInProductionChain::SortCargo() {
    // Empty references go first, so they take up no slot in the grid.
    std::erase_if(_currentProducts, [](const Ref<IProduct>& product) { return !product; });
    GameUtilities::SortProducts(_currentProducts, I, J, CellSize, SortType);
}

// Snapshot

std::vector<SaveProductData> VehicleInProductionChain::GetDataToSave() const {
    std::vector<SaveProductData> saved;
    for (const Ref<IProduct>& product : _currentProducts)
        if (auto* known = dynamic_cast<const Product*>(product.Get())) saved.push_back(known->GetData());
    return saved;
}

// Records of a kind or stage this game no longer has are skipped.
void VehicleInProductionChain::CheckLoadSaveData() {
    // Needs the map, id and index that Init sets, since the snapshot is looked up by id and index.
    // The products are created directly on the cargo holder, and StateWaiting then delivers them
    // before any new load.
    auto snapshot = UserData::InGameData.Value();
    if (!snapshot) return;
    auto entry = snapshot->Vehicles.find(Map::SaveKey(_id, _index));
    if (entry == snapshot->Vehicles.end()) return;
    const auto& kinds = ConfigKindOfVineyard::Instance().Index();
    for (const SaveProductData& record : entry->second) {
        auto kind = kinds.find(record.KindOfVineyardID);
        if (kind == kinds.end()) continue;
        Ref<Product> product =
            Product::Create(_map.Get(), kind->second, record.ProductType, CargoHolder()->Position(), CargoHolder());
        if (!product) continue;
        if (record.LastProduct) product->FinalStep();
        product->SetCoinValue(record.CoinValue);
        product->SetLogValue(record.LogValue);
        _currentProducts.emplace_back(product.Get());
    }
    SortCargo();
}

// The driver manager

INPC* VehicleInProductionChain::Manager() {
    // The manager is created on the first call that has a map and reused afterwards. The result is
    // null when there is no map, when creation fails, or when the object carries no MainObject
    // that is also an INPC.
    if (!_manager && _map) {
        _manager = Instantiate(MainGameDefine::LOG_TRUCK_MANAGER, &_map->GetNode());
        auto* character = _manager ? _manager->GetComponent<MainObject>() : nullptr;
        if (character) {
            character->Init({});
            _map->AddMainObject(character);
            NPCManagerController::Instance().InitDriverManager(dynamic_cast<INPCManager*>(character));
        }
    }
    auto* character = _manager ? _manager->GetComponent<MainObject>() : nullptr;
    return dynamic_cast<INPC*>(character);
}
