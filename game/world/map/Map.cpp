#include "game/world/map/Map.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/common/DebugLog.h"
#include "game/data/ConfigNPCManager.h"
#include "game/model/UserData.h"
#include "game/services/WorldPort.h"
#include "game/services/offers/SpecialDeliveryController.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/seaport/SeaportService.h"
#include "game/world/stores/IProductionChain.h"
#include "game/world/stores/StoreBase.h"

#include <algorithm>
#include <cctype>

using namespace Quillon;

REGISTER_COMPONENT(Map)

namespace {
Ref<Map>& CurrentMap() {
    static Ref<Map> current;
    return current;
}
} // namespace

// The current map and the bus

Map* Map::Instance() {
    if (Map* map = CurrentMap().Get()) return map;
    if (!Scene::HasCurrent()) return nullptr;
    for (Node* root : Scene::Current().Roots()) {
        if (auto* map = root->GetComponentInChildren<Map>(true)) {
            CurrentMap() = map;
            return map;
        }
    }
    return nullptr;
}

void Map::SetInstance(Map* map) { CurrentMap() = map; }

EventManager& Map::Events() { return WorldPort::Events(); }

// Life of the map

void Map::OnCreated() {
    SetInstance(this);
    Time::SetTimeScale(1);
    ReadSceneData();
    Application::FocusChanged.Subscribe(*this, [this](bool focused) { OnFocusChanged(focused); });
    Application::Quitting.Subscribe(*this, [this] { SaveData(true); });
}

namespace {
// The number a name ends in ("Point_12", "12"), or -1.
int TrailingNumber(const std::string& name) {
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    if (digits == name.size() || name.size() - digits > 6) return -1;
    return std::stoi(name.substr(digits));
}

// The children by the numbers their names end in when every one has a number, else in child order.
std::vector<Ref<Node>> NumberedChildren(const Node* list) {
    std::vector<Ref<Node>> found;
    if (!list) return found;
    const auto& children = list->Children();
    const bool numbered = !children.empty() && std::all_of(children.begin(), children.end(), [](const Node* child) {
        return TrailingNumber(child->Name()) >= 0;
    });
    if (!numbered) {
        found.assign(children.begin(), children.end());
        return found;
    }
    for (Node* child : children) {
        const auto index = static_cast<size_t>(TrailingNumber(child->Name()));
        if (found.size() <= index) found.resize(index + 1);
        found[index] = child;
    }
    return found;
}
} // namespace

void Map::ReadSceneData() {
    Node& root = GetNode();
    auto list = [&root](const char* name) {
        Node* node = root.Find(name);
        return node ? node : root.FindDeep(name);
    };
    _points = NumberedChildren(list("Points"));
    _paths = NumberedChildren(list("Paths"));
    _uiContainer = list("UIContainer");
}

void Map::OnStart() {
    if (_started) return;
    RunStartSequence();
}

// Order matters: saved work is restored before the services start handing out new work.
void Map::RunStartSequence() {
    LoadMap();
    ConnectDeliveryStorage();

    OrderService& orders = OrderService::Instance();
    orders.Init();
    orders.RegisterCooldown();
    SubscribeOrderStarted();
    // The order each lane was delivering when the game closed starts again.
    if (const auto orderData = UserData::OrderData.Value())
        for (OrderBy lane : {OrderBy::Random, OrderBy::BuildPortOrder})
            if (auto processing = orderData->Processing(lane)) orders.OrderCommand.Execute(processing);
    SubscribeOrderEnded();

    MachineService::Instance().BuildCommand.Subscribe(*this, [this] {
        CheckUnlockMachine();
        SeaportService::Instance().CheckUnlock();
    });
    Events().AddEventHandler(EVENT_HANDLER(*this, OnMapEventHandler));
    _listening = true;

    // The seaport's timers restart from the save before its object shows them.
    SeaportService::Instance().Init();
    SpawnSeaport();
    SeaportService::Instance().CheckUnlock();

    const auto& managers = ConfigNPCManager::Instance().dataArray();
    auto storageManager = std::find_if(managers.begin(), managers.end(), [](const ConfigNPCManagerData& row) {
        return row.MachineType == MachineType::Storage;
    });
    if (storageManager != managers.end())
        orders.TriggerRecurringOrderCommand.Execute(NPCManagerService::Instance().IsAutomationOn(storageManager->ID));
    SpecialDeliveryController& delivery = SpecialDeliveryController::Instance();
    delivery.TruckCommand.Subscribe(*this,
                                    [this](SpecialDeliveryVehicleState state) { HandleSpecialDeliveryVehicle(state); });
    delivery.Init();
    StartOffers();
    _started = true;
}

void Map::OnDestroyed() {
    auto objects = std::move(_mainObjects);
    _mainObjects.clear();
    _ticked.clear();
    for (const Ref<MainObject>& object : objects)
        if (object) GetScene().Destroy(&object->GetNode());
    if (CurrentMap() == this) CurrentMap().Reset();
    _sleepVehiclesInProductionChain.clear();
    OrderService::Instance().Clear();
    SeaportService::Instance().Clear();
    if (_listening) Events().RemoveEventHandler(EVENT_HANDLER(*this, OnMapEventHandler));
    _listening = false;
}

// Scene data

Node* Map::GetPoints(int index) const {
    if (index < 0 || index >= PointCount()) {
        Log::Error("The map has no point {}", index);
        return nullptr;
    }
    return _points[static_cast<size_t>(index)].Get();
}

Waypoints Map::GetPath(int index) const {
    Waypoints path;
    if (index < 0 || index >= static_cast<int>(_paths.size())) return path;
    Node* road = _paths[static_cast<size_t>(index)].Get();
    if (!road) return path;
    for (Node* waypoint : road->Children())
        path.emplace_back(waypoint);
    return path;
}

// World objects

void Map::AddMainObject(MainObject* mainObject) {
    if (!mainObject) return;
    _mainObjects.emplace_back(mainObject);
    if (mainObject->_tickMap.Get() != this) {
        mainObject->_tickMap = Ref<Map>(this);
        mainObject->_tickOrder = _nextTickOrder++;
        mainObject->_ticked = false;
    }
    if (mainObject->HasLogic() || mainObject->PendingWaits() > 0 || mainObject->IsRemoved() || !mainObject->IsAlive())
        WakeObject(*mainObject);
}

void Map::WakeObject(MainObject& object) {
    if (object._ticked) return;
    object._ticked = true;
    const uint64_t order = object._tickOrder;
    auto at = std::upper_bound(_ticked.begin(), _ticked.end(), order,
                               [](uint64_t o, const Ticked& entry) { return o < entry.order; });
    const auto index = static_cast<size_t>(at - _ticked.begin());
    _ticked.insert(at, Ticked{Ref<MainObject>(&object), order});
    if (index < _tickCursor) ++_tickCursor;
}

MainObject* Map::Spawn(const std::string& prefabPath, Node* point, const InitData& data, bool withRotation) {
    Ref<Node> node = Instantiate(prefabPath, &GetNode());
    if (!node) return nullptr;
    auto* object = node->GetComponent<MainObject>();
    if (!object) {
        Log::Error("The template {} carries no world object", prefabPath);
        GetScene().DestroyImmediate(node.Get());
        return nullptr;
    }
    if (point) {
        node->SetPosition(point->Position());
        if (withRotation) node->SetRotation(point->Rotation());
    }
    object->Init(data);
    AddMainObject(object);
    return object;
}

MainObject* Map::RawOf(const Ref<StoreBase>& store) { return store.Get(); }

StoreBase* Map::FindStore(const std::string& id, bool ownedOnly) const {
    for (const Ref<StoreBase>& store : _stores)
        if (store && store->ID() == id && (!ownedOnly || store->IsOwned())) return store.Get();
    return nullptr;
}

StoreBase* Map::GetVineyar(const std::string& id) const {
    for (const Ref<StoreBase>& vineyard : _vineyards)
        if (vineyard && vineyard->ID() == id) return vineyard.Get();
    return nullptr;
}

Map::Entry Map::MakeEntry(MainObject* object, std::string id, int copyIndex) {
    return Entry{object, std::move(id), copyIndex, dynamic_cast<IProductionChain*>(object)};
}

void Map::AddVehicle(MainObject* vehicle, const std::string& id, int copyIndex) {
    if (vehicle) _vehicles.push_back(MakeEntry(vehicle, id, copyIndex));
}

// Every frame

void Map::OnUpdate(float dt) {
    TickObjects(dt);
    CountDownHireWorkerWindow(Time::UnscaledDeltaTime());
    CheckStuck(dt);
}

// Objects added during the walk are ticked in the same frame; a removed one is destroyed at the end of the frame,
// so whoever still holds it may read it until then.
// Only the objects in the walk are visited; one that ticks nothing joins it when it is given a delayed action, removed
// or destroyed, so that it is handled at the same point of the frame as if every object were visited.
void Map::TickObjects(float deltaTime) {
    // The cursor is the next entry to visit: an object woken behind it waits for the next frame.
    for (_tickCursor = 0; _tickCursor < _ticked.size();) {
        const size_t at = _tickCursor++;
        // Plain: a handle's copy for each object each frame costs more than the tick of most of them.
        MainObject* object = _ticked[at].object.Get();
        if (!object || object->IsRemoved()) {
            MainObject* raw = _ticked[at].object.Raw();
            _ticked.erase(_ticked.begin() + static_cast<std::ptrdiff_t>(at));
            --_tickCursor;
            auto listed = std::find_if(_mainObjects.begin(), _mainObjects.end(),
                                       [raw](const Ref<MainObject>& o) { return o.Raw() == raw; });
            if (listed != _mainObjects.end()) _mainObjects.erase(listed);
            if (object) {
                object->_tickMap.Reset();
                GetScene().Destroy(&object->GetNode());
            }
            continue;
        }
        object->UpdateTick(deltaTime);
        if (!object->HasLogic() && object->PendingWaits() == 0 && !object->IsRemoved() && object->IsAlive()) {
            // Woken objects may have been put in ahead of it: it stands just before the cursor.
            object->_ticked = false;
            _ticked.erase(_ticked.begin() + static_cast<std::ptrdiff_t>(_tickCursor - 1));
            --_tickCursor;
        }
    }
    _tickCursor = 0;
}

void Map::CountDownHireWorkerWindow(float unscaledDeltaTime) {
    auto tutorial = UserData::TutorialData.Value();
    if (!tutorial || !(tutorial->HireWorkerAttributeRemainingTime > 0)) return;
    tutorial->HireWorkerAttributeRemainingTime -= unscaledDeltaTime;
    UserData::TutorialData.Raise();
}

// Blocked vehicles

void Map::VehicleCollider(MoveableObject* source, MoveableObject* target) {
    if (!source) return;
    for (const auto& [blocked, blocker] : _dictCheckStuck)
        if (blocked == source) return;
    _dictCheckStuck.emplace_back(source, target);
}

void Map::RemoveVehicleHaveCollider(MoveableObject* vehicle) {
    std::erase_if(_vehiclesHaveCollider, [vehicle](const Ref<MoveableObject>& v) { return v.Raw() == vehicle; });
}

// Every ring of vehicles blocking one another moves one member a step: the blocker named by the ring's earliest
// report, so that of a pair it is the one reported later. When every listed vehicle is blocked, the first of them
// pushes on instead for the ring it stands in (or on its own), and the other rings still move.
void Map::CheckStuck(float deltaTime) {
    if (_dictCheckStuck.empty()) return;
    auto reports = std::move(_dictCheckStuck);
    _dictCheckStuck.clear();
    std::erase_if(_vehiclesHaveCollider, [](const Ref<MoveableObject>& v) { return !v; });
    auto blockerOf = [&reports](const Ref<MoveableObject>& vehicle) -> const Ref<MoveableObject>* {
        for (const auto& [blocked, blocker] : reports)
            if (blocked == vehicle) return &blocker;
        return nullptr;
    };
    auto ringFrom = [&](const Ref<MoveableObject>& start) {
        std::vector<Ref<MoveableObject>> ring{start};
        const Ref<MoveableObject>* next = blockerOf(start);
        while (next && *next && !(*next == start) && ring.size() <= reports.size()) {
            ring.push_back(*next);
            next = blockerOf(*next);
        }
        if (!next || !(*next == start)) ring.clear();
        return ring;
    };
    std::vector<Ref<MoveableObject>> moved;
    auto handled = [&moved](const std::vector<Ref<MoveableObject>>& ring) {
        return std::any_of(ring.begin(), ring.end(), [&moved](const Ref<MoveableObject>& v) {
            return std::find(moved.begin(), moved.end(), v) != moved.end();
        });
    };

    const bool allBlocked = !_vehiclesHaveCollider.empty() &&
                            std::all_of(_vehiclesHaveCollider.begin(), _vehiclesHaveCollider.end(),
                                        [&blockerOf](const Ref<MoveableObject>& v) { return blockerOf(v); });
    if (allBlocked) {
        const Ref<MoveableObject> first = _vehiclesHaveCollider.front();
        std::vector<Ref<MoveableObject>> ring = ringFrom(first);
        moved = ring.empty() ? std::vector<Ref<MoveableObject>>{first} : ring;
        first->UpdatePosition(deltaTime);
    }
    for (const auto& [blocked, blocker] : reports) {
        std::vector<Ref<MoveableObject>> ring = ringFrom(blocked);
        if (ring.empty() || handled(ring)) continue;
        moved.insert(moved.end(), ring.begin(), ring.end());
        blocker->UpdatePosition(deltaTime);
    }
}
