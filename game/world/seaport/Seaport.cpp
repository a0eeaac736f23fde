/*
 * Runs a port on the map through two lives. While it is being built, UpdateVisual turns the shared
 * seaport record into the visible phase, its builders and a marker. Once complete, it spawns a
 * boat and a wagon and starts three state machines that play the loading of an order. The machines
 * meet through flags and the boat's own state: the wagon waits at the crane for an idle boat, the
 * crane starts when it sees the wagon waiting, and the crane's take signal sends the wagon back.
 * Service signals start, finish and reset the scene.
 */
#include "game/world/seaport/Seaport.h"

#include "engine/base/Assets.h"
#include "engine/scene/Colliders.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserData.h"
#include "game/services/ScreenPort.h"
#include "game/services/progression/TutorialManager.h"
#include "game/services/seaport/SeaportService.h"
#include "game/world/MainGameDefine.h"
#include "game/world/characters/BuildingWorkerNpc.h"
#include "game/world/components/UIFollowTarget.h"
#include "game/world/map/Map.h"
#include "game/world/navigation/NavigationObject.h"
#include "game/world/seaport/SeaportLoadGoodsVehicle.h"
#include "game/world/seaport/SeaportSailboat.h"

#include <utility>

REGISTER_COMPONENT(Seaport)

using namespace Quillon;

namespace {
using WagonState = SeaportLoadGoodWagonState;
using CraneState = SeaportLoadGoodCraneState;
using BoatState = SeaportLoadGoodBoatState;
using Sail = SeaportSailboat::SailboatState;

// Seconds between the crane's entering its loading state and the start of its movement.
constexpr float DelayCrane = 0.2f;
// Seconds of the boat's approach after which it furls its sails, and of its backing away after which it sets them.
constexpr float SailCloseTime = 12;
constexpr float SailOpenTime = 7;

std::shared_ptr<SeaportData> Data() { return UserData::SeaportData.Value(); }

bool IsComplete() {
    auto data = Data();
    return data && data->BuildSeaportComplete;
}

// Outlives the calls, so Workers can return a reference even for a phase without builders.
const std::vector<Ref<BuildingWorkerNpc>> NoWorkers;

// Counts down a wait that fires once: true on the step that takes it to 0 or below.
bool CountDown(float& timer, float deltaTime) {
    // A spent timer stays at or below 0 and gives false until it is set again. With 0.2 left and
    // steps of 0.15, the first call leaves 0.05 and gives false, the second reaches -0.1 and gives
    // true, the third gives false.
    if (timer <= 0) return false;
    timer -= deltaTime;
    return timer <= 0;
}
} // namespace

// Set up

void Seaport::OnCreated() {
    MainObject::OnCreated();
    // Without a collider the click target stays unset, and ClickOn then ignores taps.
    if (Clickable())
        if (auto* collider = GetNode().GetComponentInChildren<Collider>(true)) _clickTarget = &collider->GetNode();
    GetNode().GetOrAddComponent<NavigationObject>().Init("Seaport");
}

void Seaport::OnEnabled() {
    MainObject::OnEnabled();
    // The flag keeps the handler from being added twice, and OnDisabled goes by it, so a handler
    // is removed just when one was added.
    if (!Clickable() || _listening) return;
    Map::Events().AddEventHandler(EVENT_HANDLER(*this, ClickOn));
    _listening = true;
}

void Seaport::OnDisabled() {
    if (_listening) {
        Map::Events().RemoveEventHandler(EVENT_HANDLER(*this, ClickOn));
        _listening = false;
    }
    MainObject::OnDisabled();
}

void Seaport::Init(const InitData& data) {
    // The map comes first: UpdateVisual may spawn builders, the boat and the wagon on it.
    if (const auto* map = Arg<Map*>(data, 0); map && *map) _map = **map;
    // Runs before the markers are made, because they hang on what it sets: the current phase picks
    // the building to point at, and the boat carries the order marker.
    UpdateVisual();

    UserData::SeaportData.Subscribe(*this, [this](const auto&) { UpdateVisual(); });
    SeaportService& service = SeaportService::Instance();
    service.BuildPortOrderCancel.Subscribe(*this, [this] { ResetCraneAndWagon(); });

    auto record = Data();
    if (!IsComplete()) {
        if (!record || record->TriggerBuildTime <= 0)
            CheckCreateBuildSeaportUI();
        else
            CreateBuildUIFollowTarget(GetTargetToUIFocus(), 1);
    } else if (service.CooldownBuildTime.Value() > 0 || (record && record->OrderIndex >= 0)) {
        // A complete port shows the order marker on loading when the cooldown still runs or the
        // record holds an order index of 0 or more.
        CreateBuildUIFollowTarget(GetTPortOrderUiRoot(), 2);
    }
    SubscribeMarkers();
}

void Seaport::SubscribeMarkers() {
    SeaportService& service = SeaportService::Instance();
    service.IsUnlock.Subscribe(*this, [this](bool unlocked) {
        if (unlocked) CheckCreateBuildSeaportUI();
    });
    service.CompleteOrderToBuildSeaportCommand.Subscribe(*this, [this] { CheckCreateBuildSeaportUI(); });
    service.BuildSeaportCommand.Subscribe(*this, [this] { CreateBuildUIFollowTarget(GetTargetToUIFocus(), 1); });
    service.BuildSeaportFinishCommand.Subscribe(*this, [this] {
        // Taken down explicitly, since the check that follows may return without making a new
        // marker and would then leave the old one standing.
        DestroyMarker();
        CheckCreateBuildSeaportUI();
    });
    service.BuildPortOrderCommand.Subscribe(*this, [this] { CreateBuildUIFollowTarget(GetTPortOrderUiRoot(), 2); });
    service.BuildPortOrderFinishCommand.Subscribe(*this, [this] { DestroyMarker(); });
    service.CooldownBuildTime.Subscribe(*this, [this](int value) {
        // TryStartWagon reads this copy of the time left. The same signal, at 0 on an unfinished
        // port, also sends the builders off.
        _remainLoadgood = value;
        if (value <= 0 && !IsComplete()) RemoveAllWorker();
    });
}

// Every frame

void Seaport::UpdateLogic(float deltaTime) {
    // The machines exist only once the port is complete. The wagon goes first, so it can read a
    // take signal raised since the last frame before the crane's step leaves loading and clears
    // it. The load timer is ticked last, so the wagon sees it run out on the following frame.
    if (_smWagon) _smWagon->Update(deltaTime);
    if (_smBoat) _smBoat->Update(deltaTime);
    if (_smCrane) _smCrane->Update(deltaTime);
    if (_smWagon) _smCd.Update(deltaTime);
}

// Taps

void Seaport::ClickOn(const MapInputEvent& evt) {
    // The event reaches this handler for taps elsewhere on the map too, so it must be matched
    // against the port's own target.
    if (!_clickTarget || !(evt.ClickedTransform == _clickTarget)) return;
    OnClick(evt);
}

void Seaport::OnClick(const MapInputEvent& /*evt*/) { OpenSeaport(); }

void Seaport::OpenSeaport() {
    TutorialManager::Instance().OpenSeaport();
    if (IsComplete())
        ScreenPort::Get().ShowBuildPortOrder();
    else
        ScreenPort::Get().ShowBuildSeaport();
}

void Seaport::PlayVFXComplete() {
    if (_celebrateFX) _celebrateFX->Play();
    if (_celebrateSFX) _celebrateSFX->Play();
}

Node* Seaport::GetHolderBuildTarget(int phase) const {
    // The first entry of the phase decides, even when its Paddle is unset; the result is then
    // null.
    for (const Ref<SeaportBuildingState>& entry : _stateData)
        if (entry && entry->Phase == phase) return entry->Paddle.Get();
    return nullptr;
}

// Construction

void Seaport::UpdateVisual() {
    auto data = Data();
    if (!data) return;
    // With no phase unlocked yet, just the first entry's holder is shown.
    if (data->UnlockToPhaseId == 0) {
        HideAllBuilding(true);
        return;
    }
    // Must come before the return for a complete port, as this is where the finished look and the
    // loading scene are set up.
    InitCompleteSeaport();
    if (data->BuildSeaportComplete) return;

    const auto [phase, building, done] = GetCurrentPhase();
    // The record's signal can fire without a change that matters here; the same phase in the same
    // building state leaves the models and builders alone.
    if (phase == _curPhaseIndex && building == _isBuilding) return;
    _curPhaseIndex = phase;
    if (building) InitWorker(phase);
    if (done) RemoveWorker(phase);
    _isBuilding = building;

    for (const Ref<SeaportBuildingState>& entry : _stateData) {
        if (!entry) continue;
        const bool shown = entry->Phase == _curPhaseIndex;
        entry->HolderNode()->SetActive(shown);
        if (!shown) continue;
        // An entry without a Paddle shows its building whatever the progress. Otherwise the Paddle
        // shows while nobody builds, and the building shows during the work and after it is done.
        if (!entry->Paddle) {
            if (entry->Building) entry->Building->SetActive(true);
            continue;
        }
        entry->Paddle->SetActive(!building);
        if (entry->Building) entry->Building->SetActive(building || done);
    }
}

void Seaport::HideAllBuilding(bool keepFirst) {
    for (size_t i = 0; i < _stateData.size(); ++i)
        if (_stateData[i]) _stateData[i]->HolderNode()->SetActive(keepFirst && i == 0);
}

// The phase whose build order has been delivered, or the next one while its order is still outstanding.
std::tuple<int, bool, bool> Seaport::GetCurrentPhase() const {
    // Expects a record; UpdateVisual has checked for one before calling.
    auto data = Data();
    const int next = data->NextCurrentPhaseToUnlock;
    if (data->TriggerBuildTime > 0 && !data->TriggerBuildComplete) return {next, true, false};
    // When the two counters agree, that phase is behind us and the next is shown: 2 and 2 give
    // phase 3. When they differ, the next counter already names it: 3 against 2 gives 3 as well.
    const int phase = next == data->CurrentPhaseToUnlock ? next + 1 : next;
    return {phase, false, data->TriggerBuildComplete || data->TriggerBuildTime > 0};
}

void Seaport::InitCompleteSeaport() {
    // Runs once, although UpdateVisual calls it on later record changes too; a second run would
    // spawn another boat and wagon.
    if (_initCompleteSeaport || !IsComplete()) return;
    // Boat and wagon come before the machines, whose first states already act on them.
    InitSailBoat();
    InitWagonLoadGoods();
    InitSm();
    HideAllBuilding(false);
    // The last entry is the finished port. It is shown after the general hiding, which would
    // otherwise switch it off again.
    if (!_stateData.empty() && _stateData.back()) _stateData.back()->HolderNode()->SetActive(true);
    RemoveAllWorker();
    _initCompleteSeaport = true;
}

void Seaport::InitSailBoat() {
    // Null when the spawn fails or the template carries another type; the scene's steps check for
    // that before using the boat.
    _boat = dynamic_cast<SeaportSailboat*>(SpawnDecorVehicle(MainGameDefine::SEAPORT_SAILBOAT_ID));
}

void Seaport::InitWagonLoadGoods() {
    _loadgoodWagon =
        dynamic_cast<SeaportLoadGoodsVehicle*>(SpawnDecorVehicle(MainGameDefine::SEAPORT_WAGON_LOADGOOD_ID));
}

MainObject* Seaport::SpawnDecorVehicle(const std::string& id) {
    Map* map = _map.Get();
    if (!map) return nullptr;
    const auto& rows = ConfigDecorVehicle::Instance().Index();
    auto row = rows.find(id);
    // The vehicle is placed at the first of its listed points, so a row without points cannot be
    // spawned.
    if (row == rows.end() || row->second.PointIndex.empty()) return nullptr;
    Node* point = map->GetPoints(row->second.PointIndex.front());
    if (!point) return nullptr;
    return map->Spawn(row->second.PrefabPath, point, {row->second.ID, point});
}

// Builders

const std::vector<Ref<BuildingWorkerNpc>>& Seaport::Workers(int phase) const {
    auto found = _cacheNpc.find(phase);
    return found == _cacheNpc.end() ? NoWorkers : found->second;
}

void Seaport::InitWorker(int phase) {
    // Builders are made once per phase and afterwards just switched on again, the counterpart of
    // RemoveWorker, which hides them and keeps them cached.
    if (auto cached = _cacheNpc.find(phase); cached != _cacheNpc.end()) {
        for (const Ref<BuildingWorkerNpc>& worker : cached->second)
            if (worker) worker->GetNode().SetActive(true);
        return;
    }
    auto& workers = _cacheNpc[phase];
    Map* map = _map.Get();
    if (!map) return;
    SeaportBuildingState* entry = nullptr;
    for (const Ref<SeaportBuildingState>& candidate : _stateData)
        if (candidate && candidate->Phase == phase) {
            entry = candidate.Get();
            break;
        }
    if (!entry) return;
    const auto& rows = ConfigNPC::Instance().Index();
    auto row = rows.find(MainGameDefine::SEAPORT_NPC);
    if (row == rows.end()) return;
    for (const Ref<WalkPath>& holder : entry->WorkerHolders) {
        if (!holder) continue;
        Node& place = holder->GetNode();
        Ref<Node> node = Instantiate(row->second.PrefabPath, &map->GetNode());
        if (!node) continue;
        node->SetPosition(place.Position());
        // The first child of the place, if there is one, gives the direction the builder faces.
        if (!place.Children().empty()) node->SetRotation(place.Children().front()->Rotation());
        auto& worker = node->GetOrAddComponent<BuildingWorkerNpc>();
        // The builder learns its place before it joins the map's objects.
        worker.Init({&place});
        map->AddMainObject(&worker);
        workers.emplace_back(&worker);
    }
}

void Seaport::RemoveWorker(int phase) {
    for (const Ref<BuildingWorkerNpc>& worker : Workers(phase))
        if (worker) worker->GetNode().SetActive(false);
}

void Seaport::RemoveAllWorker() {
    for (const auto& [phase, workers] : _cacheNpc)
        for (const Ref<BuildingWorkerNpc>& worker : workers)
            if (worker) worker->GetNode().SetActive(false);
}

// Markers

// A map without the marker templates still plays.
void Seaport::CreateBuildUIFollowTarget(Node* target, int type) {
    // Clearing first keeps the port to one marker at a time, and it happens even when no new one
    // can be made below.
    DestroyMarker();
    static const std::string* const Paths[] = {&MainGameDefine::BUILD_SEAPORT_UI_FOLLOW_TARGET,
                                               &MainGameDefine::BUILDING_SEAPORT_UI_FOLLOW_TARGET,
                                               &MainGameDefine::BUILDING_PORT_ORDER_UI_FOLLOW_TARGET};
    // Type 0 offers a phase to build, 1 accompanies the building of it, 2 belongs to a port order.
    // The number indexes the paths above.
    if (type < 0 || type > 2) return;
    const std::string& path = *Paths[type];
    Node* container = _map ? _map->UIContainer() : nullptr;
    if (!container || !Assets::Find(path, {".xml"})) return;
    Ref<Node> node = Instantiate(path, container);
    auto* marker = node ? node->GetComponent<UIFollowTarget>() : nullptr;
    if (!marker) {
        // A template without the follow component is no use as a marker, so its fresh node is
        // removed again.
        if (node) Destroy(node);
        return;
    }
    _uiFollowTarget = marker;
    _markerType = type;
    std::function<void()> open = [] { OpenSeaport(); };
    // A null target falls back to the port's own node; a tap on the marker opens the same screen
    // as a tap on the port.
    marker->Init({Ref<Node>(target ? target : &GetNode()), open, std::any()});
}

void Seaport::DestroyMarker() {
    if (_uiFollowTarget) Destroy(&_uiFollowTarget->GetNode());
    _uiFollowTarget.Reset();
    _markerType = -1;
}

void Seaport::CheckCreateBuildSeaportUI() {
    auto data = Data();
    if (!data || data->BuildSeaportComplete) return;
    // A phase is offered when no cooldown runs, no build has been triggered and an unlocked phase
    // is still unbuilt: current 2 against unlocked 3 gives a marker, 3 against 3 gives none. A
    // marker already standing is left as it is when nothing is offered.
    if (SeaportService::Instance().CooldownBuildTime.Value() != 0 || data->TriggerBuildTime > 0) return;
    if (data->CurrentPhaseToUnlock < data->UnlockToPhaseId) CreateBuildUIFollowTarget(GetTargetToUIFocus(), 0);
}

Node* Seaport::GetTargetToUIFocus() const {
    Node* target = nullptr;
    if (IsComplete()) {
        if (!_stateData.empty() && _stateData.back()) target = _stateData.back()->Paddle.Get();
    } else {
        // Relies on the phase UpdateVisual stored last. Should several entries share it, the last
        // one wins, and a missing Paddle falls back to the port itself.
        for (const Ref<SeaportBuildingState>& entry : _stateData)
            if (entry && entry->Phase == _curPhaseIndex) target = entry->Paddle.Get();
    }
    return target ? target : &GetNode();
}

Node* Seaport::GetTPortOrderUiRoot() const { return _boat ? &_boat->GetNode() : &GetNode(); }

// Loading scene

void Seaport::InitSm() {
    _smWagon = std::make_unique<GenericStateMachine<WagonState>>(Ref<Object>(this));
    _smCrane = std::make_unique<GenericStateMachine<CraneState>>(Ref<Object>(this));
    _smBoat = std::make_unique<GenericStateMachine<BoatState>>(Ref<Object>(this));

    _smWagon->RegisterState(WagonState::None, [this](StatePhase phase) { OnWagonState(phase); });
    _smWagon->RegisterState(WagonState::LoadAtStorage, [this](StatePhase phase) { OnWagonLoadAtStorage(phase); });
    _smWagon->RegisterState(WagonState::MoveToCrane, [this](StatePhase phase) { OnWagonMoveToCrane(phase); });
    // The wagon stands under the crane until the goods are lifted off, then leaves without waiting
    // for the crane to set them down.
    _smWagon->RegisterState(WagonState::CraneStartLoading, [this](StatePhase phase) {
        if (phase == StatePhase::Update && _craneTake) _smWagon->SwitchState(WagonState::MoveBack);
    });
    _smWagon->RegisterState(WagonState::MoveBack, [this](StatePhase phase) { OnWagonMoveBack(phase); });

    _smCrane->RegisterState(CraneState::Idle, [this](StatePhase phase) { OnCraneIdle(phase); });
    _smCrane->RegisterState(CraneState::CraneLoading, [this](StatePhase phase) { OnCraneLoading(phase); });

    _smBoat->RegisterState(BoatState::None, [this](StatePhase phase) { OnBoatNone(phase); });
    _smBoat->RegisterState(BoatState::MoveToPort, [this](StatePhase phase) { OnBoatMoveToPort(phase); });
    _smBoat->RegisterState(BoatState::Idle, [this](StatePhase phase) { OnBoatIdle(phase); });
    _smBoat->RegisterState(BoatState::MoveBack, [this](StatePhase phase) { OnBoatMoveBack(phase); });
    _smBoat->RegisterState(BoatState::Gone, [this](StatePhase phase) { OnBoatGone(phase); });

    // The first states are entered after their handlers are registered, so their Enter steps have
    // something to run.
    _smWagon->SwitchState(WagonState::None);
    _smCrane->SwitchState(CraneState::Idle);
    _smBoat->SwitchState(BoatState::None);

    SeaportService& service = SeaportService::Instance();
    service.SkipSeaportOrderTime.Subscribe(*this, [this] { ResetCraneAndWagon(); });
    // The finish signal and the cooldown are also subscribed in SubscribeMarkers: there they serve
    // the marker and the wagon's time left, here the boat's departure and the time IsLoading
    // compares.
    service.BuildPortOrderFinishCommand.Subscribe(*this, [this] { FinishOrder(); });
    service.CooldownBuildTime.Subscribe(*this, [this](int value) { _orderTimeRemain = value; });
    service.AcceptOrder.Subscribe(*this, [this] { AcceptPortOrder(); });
}

bool Seaport::IsStarted() const {
    // Choosing an order is not enough; it counts as started once its trigger time is set.
    auto order = SeaportService::Instance().ChosenPortOrder();
    return order && order->TriggerChooseTime > 0;
}

// With the time left at or below the minimum, no new load begins, though the order itself is still
// running.
bool Seaport::IsLoading() const { return IsStarted() && _orderTimeRemain > MininumTimeToLoadOrder; }

// Asks the boat itself, not its state machine, so the boat's state must be set to Idle before the
// loading can go on.
bool Seaport::IsBoatReady() const { return _boat && _boat->State() == Sail::Idle; }

bool Seaport::IsOrderDone() const {
    auto order = SeaportService::Instance().ChosenPortOrder();
    return order && order->Completed;
}

// Wagon

void Seaport::OnWagonState(StatePhase phase) {
    if (phase == StatePhase::Enter && _loadgoodWagon) _loadgoodWagon->WagonReset();
    // Enter and Update both look for work, but Exit must not: it is part of a switch already under
    // way.
    if (phase == StatePhase::Exit) return;
    if (IsLoading()) _smWagon->SwitchState(WagonState::LoadAtStorage);
}

void Seaport::OnWagonLoadAtStorage(StatePhase phase) {
    if (phase == StatePhase::Enter) {
        // The state has two halves: first it tries each frame to start a load, then it waits for
        // the load timer. Resetting the flag makes every new visit begin with the first half.
        _wagonStart = false;
        TryStartWagon();
        return;
    }
    if (phase != StatePhase::Update) return;
    if (!_wagonStart) {
        TryStartWagon();
        return;
    }
    if (_smCd.isFinished()) _smWagon->SwitchState(WagonState::MoveToCrane);
}

// A new load starts only while the batch has time enough left and the order is not done.
void Seaport::TryStartWagon() {
    if (IsOrderDone() || !IsLoading() || _remainLoadgood <= 0) return;
    _wagonStart = true;
    _smCd.Restart(LoadAtStoreTime);
}

void Seaport::OnWagonMoveToCrane(StatePhase phase) {
    if (phase == StatePhase::Enter) {
        _wagonArriveCrane = false;
        // The arrival just raises a flag; the switch is made in Update, where the boat must be
        // ready too. A wagon that arrives early therefore waits.
        if (_loadgoodWagon) _loadgoodWagon->Move([this] { _wagonArriveCrane = true; });
        return;
    }
    if (phase == StatePhase::Update && _wagonArriveCrane && IsBoatReady())
        _smWagon->SwitchState(WagonState::CraneStartLoading);
}

void Seaport::OnWagonMoveBack(StatePhase phase) {
    if (phase != StatePhase::Enter || !_loadgoodWagon) return;
    // The return closes the loop: back at the storage, the wagon tries for another load, and
    // TryStartWagon decides whether there is one.
    _loadgoodWagon->Back([this] {
        if (_smWagon) _smWagon->SwitchState(WagonState::LoadAtStorage);
    });
}

// Crane

void Seaport::OnCraneIdle(StatePhase phase) {
    if (phase != StatePhase::Update) return;
    // Both sides must be in place: the wagon standing at the crane and the boat lying idle.
    if (_smWagon && _smWagon->IsCurrentState(WagonState::CraneStartLoading) && IsBoatReady())
        _smCrane->SwitchState(CraneState::CraneLoading);
}

void Seaport::OnCraneLoading(StatePhase phase) {
    if (phase == StatePhase::Enter) {
        _delayCrane = DelayCrane;
        if (_crane) {
            // The crane reports by flags that the two machines poll: take releases the wagon, drop
            // done lets the crane finish.
            _crane->OnCraneTake = [this] { _craneTake = true; };
            _crane->OnCraneDrop = [this] { _craneDrop = true; };
            _crane->OnCraneDropDone = [this] { _craneDropDone = true; };
        }
        return;
    }
    if (phase == StatePhase::Exit) {
        ClearCraneFlags();
        return;
    }
    if (CountDown(_delayCrane, _smCrane->deltaTime())) {
        // Signals left from before the delay must not count for the load that starts now.
        ClearCraneFlags();
        if (_crane) _crane->DoLoad();
    }
    // The drop alone does not end the state; the crane must also be back at rest before it can
    // serve the next wagon.
    if (_craneDropDone && (!_crane || _crane->IsIdle())) _smCrane->SwitchState(CraneState::Idle);
}

void Seaport::ClearCraneFlags() {
    _craneTake = false;
    _craneDrop = false;
    _craneDropDone = false;
}

// Boat

void Seaport::ShowBoat(bool shown) {
    if (_boat) _boat->GetNode().SetActive(shown);
}

void Seaport::OnBoatNone(StatePhase phase) {
    if (phase == StatePhase::Enter) {
        _boatActive = false;
        // The flag is read and cleared in one go, so later visits to this state skip the quay
        // set-up and go straight to waiting in Update.
        if (!std::exchange(_forceAtPort, false)) return;
        // On the first set-up the boat of an order chosen before the game closed is already lying at the quay.
        ShowBoat(false);
        if (!IsStarted()) return;
        ShowBoat(true);
        // Placed at the quay without sailing in, which is why the approach state is skipped and
        // Idle follows directly.
        if (_boat) _boat->SetIdlePos();
        _boatActive = true;
        _smBoat->SwitchState(BoatState::Idle);
        return;
    }
    if (phase != StatePhase::Update) return;
    // Polled each frame, so the boat sets out as soon as the chosen order has its trigger time.
    if (!_boatActive && IsStarted()) {
        ShowBoat(true);
        _smBoat->SwitchState(BoatState::MoveToPort);
    }
}

void Seaport::OnBoatMoveToPort(StatePhase phase) {
    if (!_boat) return;
    if (phase == StatePhase::Enter) {
        _boatArrivePort = false;
        // An approach of 15 seconds furls the sails at 12 and idles at 15. One that ends before 12
        // goes straight to idle without furling.
        _boatTimer = SailCloseTime;
        _boat->SetState(Sail::Move, true);
        _boat->PlaySound(Sail::Move);
        _boat->StartMoveToPort([this] { _boatArrivePort = true; });
        return;
    }
    if (phase != StatePhase::Update) return;
    if (CountDown(_boatTimer, _smBoat->deltaTime())) {
        _boat->SetState(Sail::Close);
        _boat->PlaySound(Sail::Close);
    }
    if (_boatArrivePort) {
        // This is what makes IsBoatReady true and lets a waiting wagon and the crane begin.
        _boat->SetState(Sail::Idle);
        _boat->PlaySound(Sail::Idle);
        _smBoat->SwitchState(BoatState::Idle);
    }
}

void Seaport::OnBoatIdle(StatePhase phase) {
    if (phase != StatePhase::Enter || !_boat) return;
    // Set here as well because a boat placed directly at the quay has not come through the
    // approach.
    _boat->SetState(Sail::Idle);
    _boat->PlaySound(Sail::Idle);
}

void Seaport::OnBoatMoveBack(StatePhase phase) {
    if (!_boat) return;
    if (phase == StatePhase::Enter) {
        _boatTimer = SailOpenTime;
        // The end of the backing away, not the sail timer, leads on to Gone. If it ends within 7
        // seconds, the sails are not set on the way.
        _boat->MoveBack([this] {
            if (_smBoat) _smBoat->SwitchState(BoatState::Gone);
        });
        _boat->PlaySound(Sail::Idle);
        return;
    }
    if (phase == StatePhase::Update && CountDown(_boatTimer, _smBoat->deltaTime())) {
        _boat->SetState(Sail::Open);
        _boat->PlaySound(Sail::Open);
    }
}

void Seaport::OnBoatGone(StatePhase phase) {
    if (phase != StatePhase::Enter || !_boat) return;
    _boat->SetState(Sail::Move);
    _boat->Gone([this] {
        // Hidden before the switch, since the None state may show the boat again for a new order.
        ShowBoat(false);
        if (_smBoat) _smBoat->SwitchState(BoatState::None);
    });
}

void Seaport::FinishOrder() {
    if (_smBoat) _smBoat->SwitchState(BoatState::MoveBack);
}

void Seaport::AcceptPortOrder() {
    // A boat that was set up at the quay is stopped first. Entering None then clears its active
    // flag, and the next update can sail it in for the accepted order.
    if (_boatActive && _boat) _boat->Stop(true);
    if (_smBoat) _smBoat->SwitchState(BoatState::None);
}

void Seaport::ResetCraneAndWagon() {
    // Cancelling can reach this before the port is complete, when there are no machines yet, hence
    // the checks. From None the wagon starts again by itself if an order is still loading.
    if (_smWagon && _loadgoodWagon) _smWagon->SwitchState(WagonState::None);
    if (!_crane) return;
    _crane->CraneReset();
    if (_smCrane) _smCrane->SwitchState(CraneState::Idle);
    // Cleared last, so that nothing raised during the reset carries over into the next load.
    ClearCraneFlags();
}
