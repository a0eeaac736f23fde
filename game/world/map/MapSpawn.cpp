// The map filling its world: what the tables and the save decide is spawned, where and in which order, and how
// purchases reach the world through the bus.
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/model/UserData.h"
#include "game/model/UserVineyard.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"
#include "game/services/production/VineyardService.h"
#include "game/world/MainGameDefine.h"
#include "game/world/machines/MachineInProductionChain.h"
#include "game/world/machines/NPCPackager.h"
#include "game/world/machines/PackingMachine.h"
#include "game/world/map/Map.h"
#include "game/world/map/MapWorldPort.h"
#include "game/world/navigation/NavigationManager.h"
#include "game/world/navigation/NavigationObject.h"
#include "game/world/stores/DeliveryStorage.h"
#include "game/world/stores/JuiceWarehouse.h"
#include "game/world/stores/RawWarehouse.h"
#include "game/world/stores/StoreBase.h"
#include "game/world/vehicles/VehicleInProductionChain.h"
#include "game/world/vineyard/Vineyard.h"

#include <algorithm>

using namespace Quillon;

namespace {
// Works for any table whose Index() maps ids to rows. Null means that the id, often one read from
// the save, has no row, and callers skip it.
template <class Table>
const auto* RowOf(const Table& table, const std::string& id) {
    const auto& index = table.Index();
    auto row = index.find(id);
    return row == index.end() ? nullptr : &row->second;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

// Restoring the products in flight waits for the links, and comes before newly available machines are spawned,
// which therefore start empty.
void Map::LoadMap() {
    // Vineyards, stores, vehicles, machines and workers are spawned first, then linked, then given
    // their saved products. Keep this order when adding a kind of object: it must be in its list
    // before the link and the restore run over it.
    const auto vineyardData = UserData::VineyardData.Value();
    const auto& kinds = ConfigKindOfVineyard::Instance().dataArray();
    for (const ConfigVineyardData& row : ConfigVineyard::Instance().dataArray()) {
        const bool owned = vineyardData && Contains(vineyardData->Owner, row.ID);
        const ConfigKindOfVineyardData* kind = nullptr;
        // The saved kind is used for an owned vineyard. contains() comes first because at() throws
        // on a missing key.
        if (owned && vineyardData->KindOfVineyards.contains(row.ID))
            kind = RowOf(ConfigKindOfVineyard::Instance(), vineyardData->KindOfVineyards.at(row.ID));
        // The first kind in the table stands in for vineyards not yet owned, for those without a
        // saved kind, and for a saved kind that has no row. With an empty table no vineyard is
        // spawned.
        if (!kind && !kinds.empty()) kind = &kinds.front();
        if (kind) SpawnVineyard(row, *kind, owned);
    }

    // Storages that are not active by default come later, through SpawnStoresOf, together with
    // their machine.
    for (const ConfigStorageData& row : ConfigStorage::Instance().dataArray())
        if (row.DefaultActive) SpawnStorage(row, true);

    if (const auto vehicles = UserData::VehicleData.Value()) {
        for (const auto& [id, count] : vehicles->Owner) {
            const ConfigVehicleData* row = RowOf(ConfigVehicle::Instance(), id);
            // The count becomes copy indices from 0, so 3 owned gives copies 0, 1 and 2, each with
            // its own home point. An id without a row spawns nothing.
            for (int i = 0; row && i < count; ++i)
                SpawnVehicle(*row, i);
        }
    }

    if (const auto machines = UserData::MachineData.Value()) {
        // A copy of the saved list, so that a change to the record while machines are being
        // spawned cannot disturb the loop.
        const std::vector<std::string> owned = machines->Owner;
        for (const std::string& id : owned)
            if (const ConfigMachineData* row = RowOf(ConfigMachine::Instance(), id)) SpawnMachine(*row);
    }

    if (const auto workers = UserData::NPCOfVineyardData.Value()) {
        const auto owned = workers->Owner;
        for (const auto& [id, count] : owned) {
            const ConfigNPCData* row = RowOf(ConfigNPC::Instance(), id);
            for (int i = 0; row && i < count; ++i)
                SpawnNPC(*row);
        }
    }
    SpawnDecorNpc();

    // Workers already relink as they are spawned. This call covers the maps without any, and comes
    // before the restore in all cases.
    LinkToProductionChain();

    // The restore loops run over copies of the lists, because an object that reads its products
    // back may cause another to be added or removed.
    for (const Ref<StoreBase>& store : std::vector(_stores))
        if (store) store->CheckLoadSaveData();
    for (const Ref<StoreBase>& vineyard : std::vector(_vineyards))
        if (vineyard) vineyard->CheckLoadSaveData();
    for (const Entry& machine : std::vector(_machines))
        if (auto* working = dynamic_cast<MachineInProductionChain*>(machine.object.Get())) working->CheckLoadSaveData();
    for (const Entry& vehicle : std::vector(_vehicles))
        if (auto* carrier = dynamic_cast<VehicleInProductionChain*>(vehicle.object.Get())) carrier->CheckLoadSaveData();
    CheckUnlockMachine();
}

// Vineyards are spawned whether owned or not, and go into their own list, apart from the stores.
// Null is returned when the prefab does not give a store.
StoreBase* Map::SpawnVineyard(const ConfigVineyardData& vineyard, const ConfigKindOfVineyardData& kind, bool isOwned) {
    MainObject* object =
        Spawn(kind.VineyardPrefabPath, GetPoints(vineyard.PointIndex), {this, vineyard, kind, isOwned});
    auto* store = dynamic_cast<StoreBase*>(object);
    if (!store) return nullptr;
    // Vineyards of one kind come from the same prefab; the id at the end of the name tells them
    // apart.
    store->GetNode().SetName(store->GetNode().Name() + vineyard.ID);
    _vineyards.emplace_back(store);
    return store;
}

// Besides listing the store, this remembers the delivery, juice and raw stores by their type. If
// two of one type are spawned, the later one takes the place.
StoreBase* Map::SpawnStorage(const ConfigStorageData& row, bool isOwned) {
    MainObject* object = Spawn(row.PrefabPath, GetPoints(row.PointIndex), {this, row, isOwned});
    auto* store = dynamic_cast<StoreBase*>(object);
    if (!store) return nullptr;
    _stores.emplace_back(store);
    // The leading :: is needed. Inside Map the plain name DeliveryStorage finds the member
    // function of that name, not the class; the same goes for the two warehouses.
    if (auto* delivery = dynamic_cast<::DeliveryStorage*>(store)) {
        _deliveryStorage = store;
        // Changes in the store's products are sent on to the order service as a description. The
        // store owns the subscription.
        delivery->UpdateOrderData.Subscribe(*delivery, [](const ProductList& products) {
            OrderService::Instance().UpdateOrderInProcess(MapWorldPort::Describe(products));
        });
    } else if (dynamic_cast<::JuiceWarehouse*>(store)) {
        _juiceWarehouse = store;
    } else if (dynamic_cast<::RawWarehouse*>(store)) {
        _rawWarehouse = store;
    }
    return store;
}

MainObject* Map::SpawnVehicle(const ConfigVehicleData& row, int copyIndex) {
    // The copy index picks the home point, so a row with three points allows copies 0 to 2. Copy 3
    // is refused with an error, and so is -1, which BuyVehicle would ask for if the saved count
    // were 0.
    if (copyIndex < 0 || copyIndex >= static_cast<int>(row.PointIndex.size())) {
        Log::Error("The vehicle {} has no home point for copy {}", row.ID, copyIndex);
        return nullptr;
    }
    Node* home = GetPoints(row.PointIndex[static_cast<size_t>(copyIndex)]);
    MainObject* vehicle = Spawn(row.PrefabPath, home, {this, row, home, copyIndex});
    if (!vehicle) return nullptr;
    // Copies share the row's id; the newest is the one the camera goes to.
    vehicle->GetNode().GetOrAddComponent<NavigationObject>().Init(row.ID);
    // The entry keeps the copy index, which SaveData later joins with the id to tell the loads of
    // copies apart.
    AddVehicle(vehicle, row.ID, copyIndex);
    ConnectVehicle(vehicle);
    if (row.ID == MainGameDefine::RAW_GRAPE_WAPON)
        if (auto* moving = dynamic_cast<MoveableObject*>(vehicle)) AddVehicleHaveCollider(moving);
    return vehicle;
}

// Spawns the machine with everything that belongs to it: its stores and, for a packing machine,
// its packagers. It serves both owned machines and those that just became available to build.
MainObject* Map::SpawnMachine(const ConfigMachineData& row) {
    MainObject* machine = Spawn(row.PrefabPath, GetPoints(row.PointIndex), {this, row});
    if (!machine) return nullptr;
    if (auto* working = dynamic_cast<MachineInProductionChain*>(machine)) {
        // Copied for the callback, which runs long after this call, so that it does not depend on
        // the row reference.
        const std::string id = row.ID;
        working->UpgradeCommand.Subscribe(*working, [this, id] { ShowBuildOfDependent(id); });
    }
    _machines.push_back(MakeEntry(machine, row.ID, 0));
    // A machine the player has no data for gets its stores unowned; BuyMachine marks them as owned
    // later.
    SpawnStoresOf(row.ID, MachineService::Instance().UserMachineData(row.ID) != nullptr);
    // Comes after the stores, since SpawnPackagers looks up the delivery store and subscribes to
    // it if there is one.
    if (auto* packing = dynamic_cast<PackingMachine*>(machine)) SpawnPackagers(*packing);
    return machine;
}

// An upgrade may be what the next machine of the line waits for before it can be built.
void Map::ShowBuildOfDependent(const std::string& machineId) {
    // The first row that names this machine as its dependency is the one considered. If that
    // machine is not spawned yet, or is already owned, nothing happens.
    const auto& rows = ConfigMachine::Instance().dataArray();
    auto dependent = std::find_if(rows.begin(), rows.end(), [&machineId](const ConfigMachineData& row) {
        return row.DependencyMachineID == machineId;
    });
    if (dependent == rows.end()) return;
    for (const Entry& entry : _machines) {
        auto* machine = dynamic_cast<MachineInProductionChain*>(entry.object.Get());
        if (entry.id != dependent->ID || !machine || machine->IsOwned()) continue;
        machine->CheckDisplayToBuild();
        return;
    }
}

// A packager stands at each of the bench's places, and the bench drops its batch when an order is called off.
void Map::SpawnPackagers(PackingMachine& packing) {
    // The bench owns the subscription, and the handle is tested before the batch is dropped.
    if (auto* delivery = DeliveryStorage())
        delivery->CancelOrderReactiveCommand.Subscribe(packing, [machine = Ref<PackingMachine>(packing)] {
            if (machine) machine->ForceCancelOrder();
        });
    for (const Ref<Node>& point : packing.PointsPackager) {
        if (!point) continue;
        Ref<Node> node = Instantiate(MainGameDefine::PACKAGER, point.Get());
        auto* packager = node ? node->GetComponent<NPCPackager>() : nullptr;
        // A missing template and one without a packager end up here alike. The place stays empty
        // and the loop goes on with the next.
        if (!packager) {
            Log::Error("The template {} carries no packager", MainGameDefine::PACKAGER);
            continue;
        }
        // Zero position and the identity rotation, which glm writes with w first, put the packager
        // exactly on its point, whatever offset the template had.
        node->SetLocalPosition(glm::vec3(0));
        node->SetLocalRotation(glm::quat(1, 0, 0, 0));
        packing.AddPackager(packager);
        // Instantiate is called directly here and not through Spawn, so the packager is added to
        // the map's objects by hand.
        AddMainObject(packager);
    }
}

// The stores that come with a machine, in the storage table's order.
void Map::SpawnStoresOf(const std::string& machineId, bool owned) {
    // Looks for the dependency rows of this machine and spawns the storages they name. The object
    // type is compared too, since the table also has room for rows of other kinds of object.
    for (const ConfigProductionChainDependencyData& dependency :
         ConfigProductionChainDependency::Instance().dataArray()) {
        if (dependency.ObjectInProductionType != ObjectInProductionType::Machine || dependency.ObjectID != machineId)
            continue;
        for (const ConfigStorageData& storage : ConfigStorage::Instance().dataArray())
            if (Contains(dependency.ActiveStorageID, storage.ID)) SpawnStorage(storage, owned);
    }
}

// Decor strollers are in no list and take no part in the chain; every worker spawn relinks at once.
MainObject* Map::SpawnNPC(const ConfigNPCData& row) {
    // Decor returns before the list and the link, and gets its point as an extra argument. A
    // worker is listed first and then linked, so the chain can find it.
    Node* point = GetPoints(row.PointIndex);
    if (row.NPCType == NPCType::Decor) return Spawn(row.PrefabPath, point, {this, row.ID, point}, false);
    MainObject* worker = Spawn(row.PrefabPath, point, {this, row.ID}, false);
    if (!worker) return nullptr;
    // The number is the list size before the worker is added, so the names end in 0, 1, 2 and so
    // on.
    worker->GetNode().SetName(worker->GetNode().Name() + std::to_string(_npcs.size()));
    _npcs.push_back(MakeEntry(worker, row.ID, 0));
    LinkToProductionChain();
    return worker;
}

void Map::SpawnDecorNpc() {
    for (const ConfigNPCData& row : ConfigNPC::Instance().dataArray())
        if (row.NPCType == NPCType::Decor) SpawnNPC(row);
}

// Unlocking and buying

void Map::CheckUnlockMachine() {
    // Spawns what can now be unlocked and is not in the world yet. It can be called repeatedly:
    // machines already listed are passed over.
    for (const ConfigMachineData& row : ConfigMachine::Instance().dataArray()) {
        const bool spawned = std::any_of(_machines.begin(), _machines.end(),
                                         [&row](const Entry& machine) { return machine.id == row.ID; });
        if (!spawned && MachineService::Instance().CanUnlock(row.ID)) UnlockMachine(row);
    }
}

void Map::UnlockMachine(const ConfigMachineData& row) {
    // Checked again here, so that a direct call for a machine already in the map does not make a
    // second one.
    const bool spawned =
        std::any_of(_machines.begin(), _machines.end(), [&row](const Entry& machine) { return machine.id == row.ID; });
    if (!spawned) SpawnMachine(row);
}

// Buying makes nothing new: the machine and its stores already stand in the map unowned. Their
// state is switched to owned, and then the chain is linked again. A machine that was not spawned
// is ignored.
void Map::BuyMachine(const ConfigMachineData& row) {
    auto machine = std::find_if(_machines.begin(), _machines.end(),
                                [&row](const Entry& entry) { return entry.id == row.ID && entry.object; });
    if (machine == _machines.end()) return;
    if (auto* working = dynamic_cast<MachineInProductionChain*>(machine->object.Get())) working->SetOwned();
    for (const ConfigProductionChainDependencyData& dependency :
         ConfigProductionChainDependency::Instance().dataArray()) {
        if (dependency.ObjectInProductionType != ObjectInProductionType::Machine || dependency.ObjectID != row.ID)
            continue;
        for (const ConfigStorageData& storage : ConfigStorage::Instance().dataArray()) {
            if (!Contains(dependency.ActiveStorageID, storage.ID)) continue;
            // The same dependency rows that SpawnStoresOf used lead back to the stores. One that
            // is not found is skipped.
            if (StoreBase* store = FindStore(storage.ID, false)) store->SetOwned();
        }
    }
    LinkToProductionChain();
}

// Expects the saved count to include the purchase already. With a count of 3, the new vehicle is
// copy 2, which takes the third home point.
void Map::BuyVehicle(const std::string& id) {
    const ConfigVehicleData* row = RowOf(ConfigVehicle::Instance(), id);
    const auto vehicles = UserData::VehicleData.Value();
    if (!row || !vehicles || !vehicles->Owner.contains(id)) return;
    SpawnVehicle(*row, vehicles->Owner.at(id) - 1);
    LinkToProductionChain();
}

void Map::UnlockVineyard(const std::string& id) {
    // The vineyard is already in the world from LoadMap, so unlocking just changes its state. An
    // unknown id still causes a relink.
    if (StoreBase* vineyard = GetVineyar(id)) vineyard->SetOwned();
    LinkToProductionChain();
}

void Map::ChangeKindOfVineyard(const std::string& id, const ConfigKindOfVineyardData& kind) {
    // A cast of null gives null, so an unknown id and a store that is no Vineyard both end here
    // quietly.
    if (auto* vineyard = dynamic_cast<Vineyard*>(GetVineyar(id))) vineyard->ChangeKindOfVineyardData(kind);
}

// The services record a purchase before the event arrives, and the handlers rely on it: they read
// the new state back by the event's id and bring the world in line with it.
void Map::OnMapEventHandler(const MapEvent& evt) {
    using Type = MapEvent::MapEventType;
    switch (evt.MapEventName) {
    case Type::BuyNpcVineyard:
    case Type::CollectNpcVineyard:
        // A worker is spawned when the service knows the id; otherwise the event is dropped.
        if (!NPCOfVineyardService::Instance().GetInfo(evt.Id)) return;
        if (const ConfigNPCData* row = RowOf(ConfigNPC::Instance(), evt.Id)) SpawnNPC(*row);
        LinkToProductionChain();
        return;
    case Type::BuyVineyard:
        UnlockVineyard(evt.Id);
        return;
    case Type::BuyVehicle:
        BuyVehicle(evt.Id);
        return;
    case Type::BuildMachine:
        // Wherever it was built from, the camera jumps onto the new machine.
        NavigationManager::Instance().ForceFocus(evt.Id);
        return;
    case Type::ChangeKindVineyard:
        // The event carries just the vineyard's id, so the kind is read from the service, which
        // must hold the new choice by now.
        if (const auto vineyard = VineyardService::Instance().GetVineyard(evt.Id))
            ChangeKindOfVineyard(evt.Id, vineyard->KindDat());
        return;
    default:
        return;
    }
}

// Debug panel

void Map::Cheat_BuyVintager() { NPCOfVineyardService::Instance().Hire("Vintager"); }

// Like the other purchases here, this asks the service and spawns nothing itself.
void Map::BuyVinedresser() { NPCOfVineyardService::Instance().Hire("Vinedresser"); }

void Map::BuyRawGrapeWapon() { VehicleService::Instance().Buy(MainGameDefine::RAW_GRAPE_WAPON); }

void Map::BuyWheelBarrow3() { VehicleService::Instance().Buy("WheelBarrow_3"); }

void Map::BuyWheelBarrow4() { VehicleService::Instance().Buy(MainGameDefine::VEHICLE_TRANSPORT_PRODUCT_TO_STORAGE); }

void Map::BuyVineyardCheat(const std::string& id) {
    const auto vineyards = UserData::VineyardData.Value();
    // Stops a second collection of a vineyard that the save already lists as owned.
    if (vineyards && Contains(vineyards->Owner, id)) return;
    VineyardService::Instance().Collect(id);
    if (StoreBase* vineyard = GetVineyar(id)) vineyard->SetOwned();
}

// Changes the vineyard in the world directly from the row, then passes both ids to the service.
void Map::CheatChangeKindOfVineyard(const ConfigVineyardData& vineyard, const ConfigKindOfVineyardData& kind) {
    ChangeKindOfVineyard(vineyard.ID, kind);
    VineyardService::Instance().ChangeKindOfVineyard(vineyard.ID, kind.ID);
}
