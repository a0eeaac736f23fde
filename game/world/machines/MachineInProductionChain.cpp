/*
 * Runs a production machine as a loop of five states, Idle, Take, Make, WaitToFinish and Finish,
 * with _currentTimeToDo as the clock of the present phase. Leaving Idle reserves one sub-store to
 * take from and one to fill; the batch then stays in _currentProducts until the output accepts it.
 * Animation events of the model may take or drop the batch, and the phase ends do so if no event
 * came, with per-cycle flags stopping a second go. Init comes first, since it sets the id and, for
 * an owned machine, the data without which no phase runs.
 */
#include "game/world/machines/MachineInProductionChain.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Colliders.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/common/GameUtilities.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/services/ScreenPort.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/progression/TrackingManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/MainGameDefine.h"
#include "game/world/characters/NPCManagerController.h"
#include "game/world/components/ChildAnimEventListener.h"
#include "game/world/components/UIFollowTarget.h"
#include "game/world/machines/MachineInProductionChain_FX.h"
#include "game/world/map/Map.h"
#include "game/world/navigation/NavigationObject.h"
#include "game/world/products/Product.h"
#include "game/world/stores/IStorage.h"
#include "game/world/stores/ISubStorage.h"
#include "game/world/stores/SubStore.h"

#include <algorithm>

using namespace Quillon;

REGISTER_COMPONENT(MachineInProductionChain)

namespace {
// Where a received product waits inside the machine until the model shows it.
constexpr float kSinkDepth = 10;
// How long the upgrade sparkle plays before it is stopped, and the least time between two.
constexpr float kUpgradeFxTime = 0.5f;
// The output hopper empties this fast once the batch leaves.
constexpr float kOutputEmptyTime = 0.1f;

template <class T>
int PositionOf(const std::vector<Ref<T>>& list, const Ref<T>& item) {
    // Gives -1 for an absent item; callers use this as a membership test or clamp it to 0 for a
    // saved index.
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool HasTutorialRow(TutorialStep step) { return ConfigTutorial::Instance().Index().contains(step); }
} // namespace

// Set up and ownership

void MachineInProductionChain::Init(const InitData& data) {
    if (auto* map = Arg<Map*>(data, 0)) _map = Ref<Map>(*map);
    if (auto* row = Arg<ConfigMachineData>(data, 1)) _configMachineData = *row;
    _id = _configMachineData.ID;
    GetNode().GetOrAddComponent<NavigationObject>().Init(_id);
    if (MachineService::Instance().IsOwned(_id))
        SetOwned();
    else
        CheckDisplayToBuild();
    SetState(MachineState::Idle);
    // The durations come from the controller, so they are read after SetOwned has had the chance
    // to load the model.
    UpdateDuration();
}

// A repeated call sets up stats and model anew, but the subscriptions are made only once.
void MachineInProductionChain::SetOwned() {
    _isOwned = true;
    _data = MachineService::Instance().UserMachineData(_id);
    DestroyBuildUIFollowTarget();
    UpdateStat();
    ShowClickTarget(true);
    if (_machineHolder) {
        _machineHolder->SetActive(true);
        LoadMachineVisual(true);
    }
    // The paddle is hidden only when a model has loaded, so a machine whose model is absent still
    // shows something.
    if (_paddle && _machineController.Model()) _paddle->SetActive(false);
    OnManagerUpdate();

    // A second set of subscriptions would run each data change twice.
    if (_hooked) return;
    _hooked = true;
    UserData::MachineData.Subscribe(*this, [this](const auto&) { OnMachineDataUpdate(); });
    UserData::NPCManagerData.Subscribe(*this, [this](const auto&) { OnManagerUpdate(); });
    UserData::VineyardData.Subscribe(*this, [this](const auto&) { OnMachineDataUpdate(); });
    BuffManager::Instance().UpdateBuffOnTarget.Subscribe(*this, [this](const std::string& target) {
        if (target == _id) OnMachineDataUpdate();
    });
}

// Shows a machine that can be unlocked but is not owned. A paddle, where there is one, stands in
// for the holder, which is hidden; without a paddle the holder itself is shown. A machine not yet
// to be displayed loses its click target and gets no marker.
void MachineInProductionChain::CheckDisplayToBuild() {
    if (MachineService::Instance().IsOwned(_id)) return;
    ShowClickTarget(false);
    const bool shown = MachineService::Instance().CanUnlockToDisplay(_id);
    if (_paddle) {
        _paddle->SetActive(shown);
        if (shown) ShowClickTarget(true);
        if (_machineHolder) _machineHolder->SetActive(false);
    } else {
        if (_machineHolder) _machineHolder->SetActive(shown);
        if (shown) ShowClickTarget(true);
    }
    if (shown) CreateBuildUIFollowTarget();
}

void MachineInProductionChain::ShowClickTarget(bool shown) {
    if (_clickTarget) _clickTarget->SetActive(shown);
}

bool MachineInProductionChain::ContainsBeginStorage(const Ref<IStorage>& storage) const {
    return PositionOf(_beginStores, storage) >= 0;
}

// The build marker. Made only when its template is there: a map without markers still plays.
void MachineInProductionChain::CreateBuildUIFollowTarget() {
    // Any earlier marker goes first, so repeated calls leave at most one.
    DestroyBuildUIFollowTarget();
    Node* container = _map ? _map->UIContainer() : nullptr;
    if (!container) return;
    if (!Assets::Find(MainGameDefine::BUILD_UI_FOLLOW_TARGET, {".xml"})) {
        Log::Warn("No build marker for {}: {} is missing", _id, MainGameDefine::BUILD_UI_FOLLOW_TARGET);
        return;
    }
    Ref<Node> node = Instantiate(MainGameDefine::BUILD_UI_FOLLOW_TARGET, container);
    auto* marker = node ? node->GetComponent<UIFollowTarget>() : nullptr;
    if (!marker) {
        if (node) Destroy(node);
        return;
    }
    _buildUIFollowTarget = marker;
    // Captures the id by value, so a tap on the marker needs nothing from this object.
    std::function<void()> onClick = [id = _id] { ScreenPort::Get().ShowMachineInfo(id); };
    marker->Init({Ref<Node>(&GetNode()), onClick, _configMachineData});
}

void MachineInProductionChain::DestroyBuildUIFollowTarget() {
    if (_buildUIFollowTarget) Destroy(&_buildUIFollowTarget->GetNode());
    _buildUIFollowTarget.Reset();
}

// Stats

void MachineInProductionChain::UpdateStat() {
    // A lookup that gives nothing keeps the old data, so a running machine goes on.
    if (auto fresh = MachineService::Instance().UserMachineData(_id)) _data = fresh;
    if (!_data) return;
    _machineController.SetData(_data);
    // A first value only: UpdateDuration replaces it with the controller's make time.
    _durationToDo = _data->ProcessTime();
    ContributeCoin();
}

void MachineInProductionChain::OnMachineDataUpdate() {
    // The order matters: fresh data reaches the controller before its logic is updated, and the
    // durations are read from it last.
    UpdateStat();
    OnManagerUpdate();
    _machineController.UpdateLogic();
    UpdateDuration();
}

void MachineInProductionChain::UpdateDuration() {
    _durationTake = _machineController.GetTakeTime();
    _durationToDo = _machineController.GetMakeTime();
    _durationWaitToFinish = _machineController.GetWaitToFinishTime();
    _durationFinish = _machineController.GetFinishTime();
}

void MachineInProductionChain::ContributeCoin() {
    if (_data) CoinManager::Instance().ContributeCoin(_id, _data->Income());
}

// The area manager stands beside the machine but is not handed out: nothing asks a machine for it.
INPC* MachineInProductionChain::Manager() { return nullptr; }

void MachineInProductionChain::OnManagerUpdate() {
    // _npcManager only records that a manager was made, so the data subscriptions can call this
    // repeatedly until one is. An empty id and "-1" both mean that the machine has none.
    if (_npcManager || !_map) return;
    const std::string& id = _configMachineData.NPCManagerId;
    if (id.empty() || id == "-1") return;
    _npcManager = NPCManagerController::Instance().InitNpcManager(*_map, _managerPoints, id) != nullptr;
}

// The model

void MachineInProductionChain::LoadMachineVisual(bool isInit) {
    // The old model's handlers go before the model is replaced. The smooth flags are cleared too,
    // because the new model may send only the plain take and drop events.
    if (_animListener) _animListener->Clear();
    _animListener.Reset();
    _useSmoothBegin = false;
    _useSmoothEnd = false;
    if (isInit) {
        _machineController.LoadMachineModel(_id, _machineHolder.Get(), _data);
    } else {
        // Evolve returns the factor for the elapsed time, so progress carries over: with 0.5, 4
        // seconds already spent become 2. The caller must refresh the durations afterwards.
        const float ratio = _machineController.Evolve(_data ? _data->Level().second : 0);
        _currentTimeToDo *= ratio;
        // A batch already in the old model goes on showing in the new one's hands.
        if (_state == MachineState::Make || _state == MachineState::WaitToFinish)
            _machineController.AttachproductToPoint(_currentProducts, 0);
    }
    HookModelEvents();
}

void MachineInProductionChain::HookModelEvents() {
    ChildAnimEventListener* listener = _machineController.Listener();
    if (!listener) return;
    _animListener = listener;
    // These handlers capture a bare this, which is why LoadMachineVisual and OnDestroyed clear the
    // listener.
    listener->AnimTrigger = [this](const std::string& name) { OnAnimEventHandler(name); };
    listener->AnimTriggerChangeModel = [this](int step) {
        _machineController.ReplaceModelDataAtStep(_currentProducts, step);
    };
    listener->AnimTriggerAttachToPoint = [this](int index) {
        _machineController.AttachproductToPoint(_currentProducts, index);
    };
    listener->AnimTriggerAttachToPointNonReset = [this](int index) {
        _machineController.AttachproductToPointNonReset(_currentProducts, index);
    };
}

void MachineInProductionChain::OnAnimEventHandler(const std::string& name) {
    // Once a Begin event has come, the plain event of the same kind is ignored until the next
    // model load, because the glide does its work.
    if (name == "TakeProduct") {
        if (!_useSmoothBegin) TakeProductFromTriggerAnimation();
    } else if (name == "DropProduct") {
        if (!_useSmoothEnd) DropProductFromTriggerAnimation();
    } else if (name == "TakeProductBegin") {
        _useSmoothBegin = true;
        TakeWithGlide();
    } else if (name == "DropProductBegin") {
        _useSmoothEnd = true;
        DropWithGlide();
    }
}

// The state

void MachineInProductionChain::SetState(MachineState state) {
    _state = state;
    _machineController.SetState(state);
    StateUpdateCommand.Execute(state);
}

// The cycle. Nothing runs on an unbuilt machine.
void MachineInProductionChain::UpdateLogic(float deltaTime) {
    if (!_data) return;
    switch (_state) {
    case MachineState::Idle:
        StepIdle();
        break;
    case MachineState::Take:
        StepTake(deltaTime);
        break;
    case MachineState::Make:
        StepMake(deltaTime);
        break;
    case MachineState::WaitToFinish:
        StepWaitToFinish(deltaTime);
        break;
    case MachineState::Finish:
        StepFinish(deltaTime);
        break;
    }
    // Updated after the step, so the controller already works in a phase entered this frame.
    _machineController.Update(deltaTime);
    if (_counterPlayingUpdate > 0) {
        _counterPlayingUpdate -= deltaTime;
        if (_counterPlayingUpdate <= 0) {
            _counterPlayingUpdate = 0;
            if (upgradeFX) upgradeFX->Stop(true);
        }
    }
}

void MachineInProductionChain::StepIdle() {
    // More than a test: when this gives true, both sub-stores are already reserved for this
    // machine.
    if (!CanGetProduct()) return;
    // The flags are cleared before the state becomes Take, because from then on a model event may
    // take the batch.
    _takenThisCycle = false;
    _dropBegun = false;
    _batchPaid = false;
    _waitingForRoom = false;
    _dropProductDone = false;
    _machineController.ResumeAnim();
    _currentTimeToDo = 0;
    SetState(MachineState::Take);
    if (auto* fx = _machineController.Fx()) fx->UpdateInputGrape(0, 1, 1);
}

// The model's take event normally comes early in the phase; without one the batch is taken at its end.
void MachineInProductionChain::StepTake(float deltaTime) {
    _currentTimeToDo += deltaTime;
    if (_currentTimeToDo < _durationTake) return;
    // Does nothing if a model event has already taken the batch. It must come before SetState,
    // since taking is refused outside Take.
    TakeProductFromTriggerAnimation();
    _currentTimeToDo = 0;
    SetState(MachineState::Make);
    if (auto* fx = _machineController.Fx()) {
        fx->UpdateInputGrape(1, 0, _durationToDo);
        fx->UpdateOutputGrape(0, 1, _durationToDo);
    }
}

void MachineInProductionChain::StepMake(float deltaTime) {
    _currentTimeToDo += deltaTime;
    if (_currentTimeToDo < _durationToDo) return;
    MakeDone();
    // Each phase starts from 0 and overshoot is not carried over: if a 2 second phase ends at 2.1,
    // the 0.1 is dropped.
    _currentTimeToDo = 0;
    SetState(MachineState::WaitToFinish);
}

// A full output freezes the animation until room appears.
void MachineInProductionChain::StepWaitToFinish(float deltaTime) {
    _currentTimeToDo += deltaTime;
    if (_currentTimeToDo < _durationWaitToFinish) return;
    // The clock is not reset while the output is full, so room is tested again every frame.
    if (!CanDropProduct()) {
        _machineController.StopAnim();
        return;
    }
    _machineController.ResumeAnim();
    _currentTimeToDo = 0;
    SetState(MachineState::Finish);
    // In a transition or without a listener the drop event cannot be counted on, so the drop
    // starts at once. The state must already be Finish, or it would be refused.
    if (_machineController.IsInTransition || !_animListener) DropProductFromTriggerAnimation();
    if (auto* fx = _machineController.Fx()) fx->UpdateOutputGrape(1, 0, kOutputEmptyTime);
}

// The drop event normally comes early in the phase; without one the drop begins at its end. The cycle ends only once
// the whole batch is in the output.
void MachineInProductionChain::StepFinish(float deltaTime) {
    _currentTimeToDo += deltaTime;
    // A batch that the output took only in part is offered again each frame, even before the phase
    // time is up.
    if (_waitingForRoom) DropRest();
    if (_currentTimeToDo < _durationFinish) return;
    if (!_dropBegun) DropProductFromTriggerAnimation();
    if (!_dropProductDone) return;
    _dropProductDone = false;
    _currentTimeToDo = 0;
    SetState(MachineState::Idle);
    ForgetReservation();
}

void MachineInProductionChain::Complete() {
    _dropProductDone = false;
    ForgetReservation();
}

void MachineInProductionChain::ResetCycle() {
    _takenThisCycle = false;
    _dropBegun = false;
    _batchPaid = false;
    _waitingForRoom = false;
    _dropProductDone = false;
    _currentTimeToDo = 0;
    _machineController.EndMoveBegin();
    ForgetReservation();
}

void MachineInProductionChain::ForgetReservation() {
    // Drops only the references. The in-use marks are cleared in TakeProductsDone and
    // DropProductsDone, which need these references to do it.
    _beginStore.Reset();
    _destinationStore.Reset();
    _beginSubStore.Reset();
    _destinationSubStore.Reset();
}

// Reservation

bool MachineInProductionChain::CanGetProduct() {
    // A standing reservation is not overwritten, as that would lose the sub-stores whose marks are
    // still to be cleared.
    if (_beginStore || _destinationStore) return false;
    for (const Ref<IStorage>& begin : _beginStores) {
        if (!begin) continue;
        for (const Ref<ISubStorage>& from : begin->GetSubStores()) {
            // The source must be free, filled and unblocked, the target free and not full. The
            // first fitting pair in link order wins, so a second begin store is tried only when
            // the first offers no pair.
            if (!from || from->GetOutputIsUsing() || from->IsEmpty() || from->GetBlockOutput()) continue;
            for (const Ref<IStorage>& destination : GetDestinationStores(begin)) {
                if (!destination) continue;
                for (const Ref<ISubStorage>& to : destination->GetSubStores()) {
                    if (!to || to->GetInputIsUsing() || to->IsFull()) continue;
                    _beginStore = begin;
                    _beginSubStore = from;
                    _destinationStore = destination;
                    _destinationSubStore = to;
                    // Both ends are marked together, so another machine making this same search
                    // passes them over until they are released.
                    from->SetOutputIsUsing(true);
                    to->SetInputIsUsing(true);
                    return true;
                }
            }
        }
    }
    return false;
}

bool MachineInProductionChain::CanDropProduct() { return _destinationSubStore && !_destinationSubStore->IsFull(); }

// Taking

ProductList MachineInProductionChain::GetProducts() {
    // TakeWithGlide calls this once to note positions and again through the take itself, so it
    // counts on getting the same batch both times.
    return _beginSubStore ? _beginSubStore->GetProducts(_maxProductCanGet) : ProductList{};
}

void MachineInProductionChain::TakeProducts(const ProductList& products) {
    // The store gets this machine as the receiver; TakeWithGlide expects the products in
    // _currentProducts as soon as this returns.
    if (_beginSubStore) _beginSubStore->GiveProducts(products, this);
}

void MachineInProductionChain::TakeProductFromTriggerAnimation() {
    if (_state != MachineState::Take || _takenThisCycle) return;
    // Set before the transfer, so a later event or the phase end does not take a second batch.
    _takenThisCycle = true;
    TakeProducts(GetProducts());
    TakeProductsDone();
}

// The products come out of the store where they lay and glide into the model.
void MachineInProductionChain::TakeWithGlide() {
    if (_state != MachineState::Take || _takenThisCycle) return;
    // Positions are noted before the transfer, because ReceiveProducts sinks the products by
    // kSinkDepth: one lying at height 1 would afterwards be read at -9.
    std::vector<glm::vec3> noted;
    for (const Ref<IProduct>& product : GetProducts())
        noted.push_back(product ? product->GetNode().Position() : GetPosition());
    // Marks where the new batch begins, so products held before it are not moved.
    const size_t before = _currentProducts.size();
    TakeProductFromTriggerAnimation();
    for (size_t i = before, n = 0; i < _currentProducts.size() && n < noted.size(); ++i, ++n) {
        if (!_currentProducts[i]) continue;
        Node& node = _currentProducts[i]->GetNode();
        node.SetPosition(noted[n]);
        _machineController.MoveProductToFitAtBegin(node);
    }
}

void MachineInProductionChain::ReceiveProducts(ProductList& products) {
    // Null entries are left out here, so UpdatePositionAfterReceive can dereference what it gets.
    ProductList received;
    for (const Ref<IProduct>& product : products)
        if (product) received.push_back(product);
    _currentProducts.insert(_currentProducts.end(), received.begin(), received.end());
    UpdatePositionAfterReceive(received);
    const MachineType type = _configMachineData.MachineType;
    // Only these three machine types add coin to the products they receive, and they need _data
    // for the income and process time.
    if (_data && (type == MachineType::Crusher || type == MachineType::Blender || type == MachineType::Pasteurizer))
        GameUtilities::AddCoin(received, _data->Income(), _data->ProcessTime());
    _machineController.ReplaceModelDataAtStep(received, 0);
}

void MachineInProductionChain::UpdatePositionAfterReceive(const ProductList& products) {
    for (const Ref<IProduct>& product : products) {
        Node& node = product->GetNode();
        node.SetPosition(node.Position() - glm::vec3(0, kSinkDepth, 0));
    }
}

void MachineInProductionChain::TakeProductsDone() {
    if (_beginSubStore) {
        // The source is freed already now, so another machine can draw from it while this one
        // works. The mark on the target stays until DropProductsDone.
        _beginSubStore->SetOutputIsUsing(false);
        _beginSubStore->GiveProductsDone(this);
    }
    TutorialManager& tutorial = TutorialManager::Instance();
    if (!tutorial.IsTriggeredTutorial(TutorialStep::UgpradeMachine1) && HasTutorialRow(TutorialStep::UgpradeMachine1))
        tutorial.AddTutorial(TutorialStep::UgpradeMachine1);
}

// Dropping

void MachineInProductionChain::DropProductFromTriggerAnimation() {
    // A model event, StepWaitToFinish and the end of StepFinish can all lead here; _dropBegun lets
    // only the first through.
    if (_state != MachineState::Finish || _dropBegun) return;
    _dropBegun = true;
    BeginDrop();
}

// The batch glides out to where it will lie in the output, and drops on arrival.
void MachineInProductionChain::DropWithGlide() {
    if (_state != MachineState::Finish || _dropBegun) return;
    _dropBegun = true;
    // The resting place is asked of a SubStore; with another kind of output nothing glides and the
    // drop starts at once.
    auto* destination = dynamic_cast<SubStore*>(_destinationSubStore.Get());
    bool gliding = false;
    for (const Ref<IProduct>& product : _currentProducts) {
        if (!product || !destination) continue;
        Node& node = product->GetNode();
        node.SetParent(&GetNode(), true);
        // The glide may outlast the machine, so the callback tests its Ref on arrival.
        Ref<MachineInProductionChain> self(this);
        _machineController.MoveProductToFitAtEnd(node, destination->GetPrepairSortPos(), [self] {
            if (self) self->BeginDrop();
        });
        gliding = true;
    }
    if (!gliding) BeginDrop();
}

void MachineInProductionChain::BeginDrop() {
    // The output is expected to remove what it accepts from the list, so the rest found no room.
    // With 3 products and room for 2, 1 stays and StepFinish goes on offering it.
    DropProducts(_currentProducts, static_cast<int>(_currentProducts.size()));
    if (_currentProducts.empty())
        DropProductsDone();
    else
        _waitingForRoom = true;
}

void MachineInProductionChain::DropRest() {
    // Products that are gone leave null entries, which would keep the list from ever becoming
    // empty.
    std::erase_if(_currentProducts, [](const Ref<IProduct>& product) { return !product; });
    if (!_currentProducts.empty() && CanDropProduct())
        DropProducts(_currentProducts, static_cast<int>(_currentProducts.size()));
    // With the output itself gone there is nothing to wait for, so the cycle may end.
    if (!_currentProducts.empty() && _destinationSubStore) return;
    _waitingForRoom = false;
    DropProductsDone();
}

void MachineInProductionChain::DropProducts(ProductList& products, int quantity) {
    // A batch may pass here several times when the output fills up, but tracking and income belong
    // to the first pass: 3 products dropped as 2 and then 1 are paid once.
    const bool firstOfBatch = !_batchPaid;
    _batchPaid = true;
    // The type is read before ReceiveProducts, which may empty the list.
    if (firstOfBatch && !products.empty() && products.front())
        TrackingManager::Instance().Track(TrackingPlacement::Main, TrackingBehavior::ProduceProduct,
                                          {quantity, products.front()->GetProductType()});
    if (_destinationSubStore) _destinationSubStore->ReceiveProducts(products, this, quantity);
    _machineController.DropProduct(products);
    if (firstOfBatch) TriggerCollect();
}

void MachineInProductionChain::GiveProducts(const ProductList& products) {
    for (const Ref<IProduct>& product : products)
        if (auto* held = dynamic_cast<Product*>(product.Get())) held->ForceModelToLastStep();
}

void MachineInProductionChain::TriggerCollect() {
    if (!_data) return;
    // Income counts per minute and the process time in seconds, so a batch earns its share: an
    // income of 120 with 30 seconds gives 60.
    const double value = _data->Income() * static_cast<double>(_data->ProcessTime() / 60.0f);
    CoinManager::Instance().AddIncome(GetPosition(), value);
}

void MachineInProductionChain::DropProductsDone() {
    if (_destinationSubStore) {
        _destinationSubStore->SetInputIsUsing(false);
        _destinationSubStore->ReceiveProductsDone(this);
    }
    // Set even without a sub-store, because StepFinish waits for this flag before it ends the
    // cycle.
    _dropProductDone = true;
}

// Links

void MachineInProductionChain::AddBeginStore(const Ref<IStorage>& storage) {
    // The list order is the order in which CanGetProduct tries the stores, and the saved indexes
    // count along it.
    if (storage && PositionOf(_beginStores, storage) < 0) _beginStores.push_back(storage);
}

void MachineInProductionChain::RemoveBeginStore(const Ref<IStorage>& storage) { std::erase(_beginStores, storage); }

std::vector<Ref<IStorage>> MachineInProductionChain::GetDestinationStores(const Ref<IStorage>& beginStorage) {
    // The result is a copy, empty for a begin store without links, so callers can loop over it
    // unchecked.
    for (const auto& [begin, destinations] : _destinationStores)
        if (begin == beginStorage) return destinations;
    return {};
}

void MachineInProductionChain::AddDestinationStore(const Ref<IStorage>& beginStorage, const Ref<IStorage>& storage) {
    if (!storage) return;
    // Each begin store has one entry, because GetDestinationStores stops at the first match and
    // would not see a second.
    for (auto& [begin, destinations] : _destinationStores) {
        if (!(begin == beginStorage)) continue;
        if (PositionOf(destinations, storage) < 0) destinations.push_back(storage);
        return;
    }
    _destinationStores.emplace_back(beginStorage, std::vector<Ref<IStorage>>{storage});
}

void MachineInProductionChain::RemoveDestinationStore(const Ref<IStorage>& beginStorage) {
    // The whole entry goes, and all destinations of that begin store with it.
    std::erase_if(_destinationStores, [&beginStorage](const auto& entry) { return entry.first == beginStorage; });
}

// Map events and effects

void MachineInProductionChain::PlayWithSound(const Ref<ParticleSystem>& effect) {
    if (!effect) return;
    effect->Play(true);
    if (auto* sound = effect->GetNode().GetComponentInChildren<AudioSource>(true)) sound->Play();
}

void MachineInProductionChain::OnMapEventHandler(const MapEvent& evt) {
    if (evt.Id != _id) return;
    using Type = MapEvent::MapEventType;
    switch (evt.MapEventName) {
    case Type::UpgradeMachine:
    case Type::UpgradeEvolveMachine:
        UpgradeCommand.Execute();
        // A quick run of upgrades plays one sparkle: an event 0.2 seconds after the last start
        // finds the 0.5 second countdown still running and is skipped.
        if (upgradeFX && _counterPlayingUpdate <= 0) {
            upgradeFX->Play(true);
            if (upgradeSFX) upgradeSFX->Play();
            _counterPlayingUpdate = kUpgradeFxTime;
        }
        if (evt.MapEventName == Type::UpgradeEvolveMachine) {
            _machineController.UpgradeEvolve(_data ? _data->Level().second : 0);
            UpdateDuration();
        }
        return;
    case Type::BuildMachine:
        PlayWithSound(buildFX);
        return;
    case Type::EvolveMachine:
        if (!_isOwned) return;
        // Stats come first, since LoadMachineVisual takes the new level from _data, and the
        // durations are read last, from the evolved model.
        UpdateStat();
        LoadMachineVisual(false);
        UpdateDuration();
        PlayWithSound(evolveFX);
        return;
    default:
        return;
    }
}

// Taps

bool MachineInProductionChain::CanClick() {
    TutorialManager& tutorial = TutorialManager::Instance();
    // While a tutorial blocks interaction, only the machine of the first config row can be tapped,
    // and only in the UpgradeMachine2 step.
    if (!tutorial.IsBlockInteract()) return true;
    const auto& rows = ConfigMachine::Instance().dataArray();
    return tutorial.CurrentStep() == TutorialStep::UpgradeMachine2 && !rows.empty() && rows.front().ID == _id;
}

void MachineInProductionChain::OnClick(const MapInputEvent& /*evt*/) {
    TutorialManager& tutorial = TutorialManager::Instance();
    const auto& rows = ConfigMachine::Instance().dataArray();
    // Checked again here because CanClick also lets taps through when nothing is blocked; another
    // machine's tap must not complete the step.
    if (tutorial.CurrentStep() == TutorialStep::UpgradeMachine2 && !rows.empty() && rows.front().ID == _id)
        tutorial.CompleteCurrentTutorial();
    ScreenPort::Get().ShowMachineInfo(_id);
}

void MachineInProductionChain::ClickOn(const MapInputEvent& evt) {
    if (!_clickTarget || !(evt.ClickedTransform == _clickTarget) || !CanClick()) return;
    OnClick(evt);
}

// Life

void MachineInProductionChain::OnCreated() {
    MainObject::OnCreated();
    if (!Clickable()) return;
    if (auto* collider = GetNode().GetComponentInChildren<Collider>(true)) _clickTarget = &collider->GetNode();
}

void MachineInProductionChain::OnEnabled() {
    MainObject::OnEnabled();
    if (_listening) return;
    // OnDisabled asks Clickable() again, so its answer must not change in between, or ClickOn
    // would stay registered.
    if (Clickable()) Map::Events().AddEventHandler(EVENT_HANDLER(*this, ClickOn));
    Map::Events().AddEventHandler(EVENT_HANDLER(*this, OnMapEventHandler));
    _listening = true;
}

void MachineInProductionChain::OnDisabled() {
    if (_listening) {
        if (Clickable()) Map::Events().RemoveEventHandler(EVENT_HANDLER(*this, ClickOn));
        Map::Events().RemoveEventHandler(EVENT_HANDLER(*this, OnMapEventHandler));
        _listening = false;
    }
    MainObject::OnDisabled();
}

void MachineInProductionChain::OnDestroyed() {
    if (_animListener) _animListener->Clear();
    // The marker hangs in the map's interface container, not under this node, so it has to be
    // destroyed separately.
    DestroyBuildUIFollowTarget();
    MainObject::OnDestroyed();
}

// Snapshot

std::optional<SaveMachineData> MachineInProductionChain::GetDataToSave() const {
    SaveMachineData saved;
    for (const Ref<IProduct>& product : _currentProducts)
        if (auto* held = dynamic_cast<const Product*>(product.Get())) saved.Products.push_back(held->GetData());
    // An idle machine has no reservation to record, so the index fields keep their defaults.
    if (_state == MachineState::Idle) return saved;
    // A store no longer found in the links gives -1, which is saved as 0, the first in the list.
    saved.BeginStorageIndex = std::max(PositionOf(_beginStores, _beginStore), 0);
    if (_beginStore) saved.BeginSubStorageIndex = std::max(PositionOf(_beginStore->GetSubStores(), _beginSubStore), 0);
    // GetDestinationStores is not const but only reads, so the cast changes nothing.
    auto self = const_cast<MachineInProductionChain*>(this);
    saved.DestinationStorageIndex = std::max(PositionOf(self->GetDestinationStores(_beginStore), _destinationStore), 0);
    if (_destinationStore)
        saved.DestinationSubStorageIndex =
            std::max(PositionOf(_destinationStore->GetSubStores(), _destinationSubStore), 0);
    // Chooses the phase to resume in. A batch held in Take or Make comes back in Make; a machine
    // saved in Take before it took anything has no products and starts again from Idle.
    saved.IsFinishedProduct =
        (_state == MachineState::WaitToFinish || _state == MachineState::Finish) && !_currentProducts.empty();
    return saved;
}

void MachineInProductionChain::CheckLoadSaveData() {
    const auto snapshot = UserData::InGameData.Value();
    // Init and the store links must come before this: the id finds the record, and the saved
    // indexes are looked up in the links.
    if (!snapshot || !snapshot->Machines.contains(_id)) return;
    const SaveMachineData saved = snapshot->Machines.at(_id);
    const auto& kinds = ConfigKindOfVineyard::Instance().Index();
    for (const SaveProductData& record : saved.Products) {
        // A record that cannot be restored costs only that product; the rest of the batch still
        // loads.
        auto kind = kinds.find(record.KindOfVineyardID);
        if (kind == kinds.end()) {
            Log::Warn("{} drops a saved product of unknown kind {}", _id, record.KindOfVineyardID);
            continue;
        }
        Ref<Product> product =
            Product::Create(nullptr, kind->second, record.ProductType, GetPosition() - glm::vec3(5, 5, 5), &GetNode());
        if (!product) {
            Log::Warn("{} drops a saved product of stage {}", _id, static_cast<int>(record.ProductType));
            continue;
        }
        product->SetCoinValue(record.CoinValue);
        product->SetLogValue(record.LogValue);
        if (_map) _map->AddMainObject(product.Get());
        _currentProducts.emplace_back(product.Get());
    }
    if (_currentProducts.empty()) return;

    RestoreReservation(saved);
    // The batch is already inside, so the cycle resumes as taken, with nothing dropped or paid
    // yet.
    _takenThisCycle = true;
    _dropBegun = false;
    _batchPaid = false;
    _waitingForRoom = false;
    _dropProductDone = false;
    // GetDataToSave records no elapsed time, so the resumed phase runs its full length again.
    _currentTimeToDo = 0;
    MachineInProductionChain_FX* fx = _machineController.Fx();
    if (saved.IsFinishedProduct) {
        SetState(MachineState::WaitToFinish);
        if (fx) {
            MachineInProductionChain_FX::SetFruit(fx->_inputGrape.Get(), 0);
            fx->UpdateOutputGrape(1, 0, kOutputEmptyTime);
        }
    } else {
        SetState(MachineState::Make);
        if (fx) {
            fx->UpdateInputGrape(1, 0, _durationToDo);
            fx->UpdateOutputGrape(0, 1, _durationToDo);
        }
    }
}

// The saved indexes name the same stores only if the links came out as before; otherwise the first linked pair with
// an output sub-store stands in. The output is marked in use, as a running cycle has it.
void MachineInProductionChain::RestoreReservation(const SaveMachineData& saved) {
    auto at = [](const auto& list, int index) {
        using Item = std::decay_t<decltype(list.front())>;
        // An index out of range gives a null Ref: in a list of 2, both -1 and 2 do.
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : Item{};
    };
    Ref<IStorage> begin = at(_beginStores, saved.BeginStorageIndex);
    Ref<ISubStorage> from = begin ? at(begin->GetSubStores(), saved.BeginSubStorageIndex) : Ref<ISubStorage>{};
    Ref<IStorage> destination =
        begin ? at(GetDestinationStores(begin), saved.DestinationStorageIndex) : Ref<IStorage>{};
    Ref<ISubStorage> to =
        destination ? at(destination->GetSubStores(), saved.DestinationSubStorageIndex) : Ref<ISubStorage>{};
    // Only a missing output starts the search, because the batch is already taken and needs
    // somewhere to go.
    if (!to) {
        begin.Reset();
        for (const Ref<IStorage>& candidate : _beginStores) {
            for (const Ref<IStorage>& output : GetDestinationStores(candidate)) {
                auto subs = output ? output->GetSubStores() : std::vector<Ref<ISubStorage>>{};
                if (subs.empty() || !candidate) continue;
                begin = candidate;
                destination = output;
                to = subs.front();
                break;
            }
            // The break above leaves only the loop over destinations, so the outer loop needs its
            // own.
            if (to) break;
        }
        auto subs = begin ? begin->GetSubStores() : std::vector<Ref<ISubStorage>>{};
        from = subs.empty() ? Ref<ISubStorage>{} : subs.front();
    }
    if (!begin || !to) return;
    _beginStore = begin;
    _beginSubStore = from;
    _destinationStore = destination;
    _destinationSubStore = to;
    // The source is not marked, since its products have already left it; DropProductsDone clears
    // this mark.
    to->SetInputIsUsing(true);
}
