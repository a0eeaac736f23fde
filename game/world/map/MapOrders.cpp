// The map's side of the orders and of the bonus wagons: the order service's commands become actions of the delivery
// store, the order barrows and the truck gate; trucks are sent for finished orders; sleeping vehicles are listed and
// woken; and the machines owned tell which juices can be promised.
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/data/ConfigMachine.h"
#include "game/model/UserData.h"
#include "game/platform/cheats/CheatManager.h"
#include "game/services/offers/ExtraLogManager.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/seaport/SeaportService.h"
#include "game/world/MainGameDefine.h"
#include "game/world/components/OpenCloseDoor.h"
#include "game/world/map/Map.h"
#include "game/world/stores/DeliveryStorage.h"
#include "game/world/stores/RawWarehouse.h"
#include "game/world/vehicles/ExtraRawGrapeWapon.h"
#include "game/world/vehicles/VehicleDelivery.h"
#include "game/world/vehicles/VehicleReceiveOrder.h"

#include <algorithm>

using namespace Quillon;

namespace {
// The two tests overlap on purpose of the callers below: BuildPortOrder is a seaport order only,
// BuildSeaport is both, and other kinds are customer orders only.
bool IsCustomerOrder(OrderBy kind) { return kind != OrderBy::BuildPortOrder; }
bool IsSeaportOrder(OrderBy kind) { return kind == OrderBy::BuildSeaport || kind == OrderBy::BuildPortOrder; }
} // namespace

// Order handlers

void Map::SubscribeOrderStarted() {
    // An order is passed on as what is still missing from its line: MaxQuantity 10 with Quantity 4
    // asks for 6. The doors open for a customer order even when the store is already receiving and
    // ReceiveOrder leaves it alone.
    OrderService::Instance().OrderCommand.Subscribe(*this, [this](const OrderService::OrderPtr& order) {
        if (!order || !order->ProductOrderData) return;
        const ProductOrderData& line = *order->ProductOrderData;
        OrderedMap<ProductType, int> quantities;
        quantities.insert_or_assign(line.ProductType, line.MaxQuantity - line.Quantity);
        ReceiveOrder(quantities, order->OrderType);
        if (IsCustomerOrder(order->OrderType)) SetDoorsOpen(true);
    });
}

void Map::SubscribeOrderEnded() {
    OrderService& orders = OrderService::Instance();
    // A BuildPortOrder has no effect on completion here; its seaport record is cleared when it is
    // claimed.
    orders.CompleteOrderCommand.Subscribe(*this, [this](const OrderService::OrderPtr& order) {
        if (!order || !IsCustomerOrder(order->OrderType)) return;
        if (auto* delivery = DeliveryStorage()) delivery->CompleteOrder();
        SetDoorsOpen(false);
    });
    orders.ClaimOrderCommand.Subscribe(*this, [](const OrderService::OrderPtr& order) {
        if (!order) return;
        SeaportService& seaport = SeaportService::Instance();
        // The checks are separate ifs because a BuildSeaport order passes all three: the seaport
        // is completed first, then its order is cleared, then the order is logged. A
        // BuildPortOrder is just cleared, and other kinds are just logged.
        if (order->OrderType == OrderBy::BuildSeaport) seaport.CompleteOrderToBuildSeaport();
        if (IsSeaportOrder(order->OrderType)) seaport.ClearOrder();
        if (IsCustomerOrder(order->OrderType)) NPCManagerService::Instance().LogOrderProcessed();
    });
    orders.CancelOrderCommand.Subscribe(*this, [this](const OrderService::OrderPtr& order) {
        if (!order) return;
        // A port order concerns the seaport barrow, not the delivery store. The barrow is called
        // back when the order is in process, but the seaport's order is cleared in both cases.
        if (!IsCustomerOrder(order->OrderType)) {
            if (order->IsProcessing)
                if (auto* barrow = FindOrderVehicle(MainGameDefine::VEHICLE_RECEIVE_ORDER_FOR_SEAPORT))
                    barrow->ForceCancelOrder();
            SeaportService::Instance().ClearOrder();
            return;
        }
        // BuildSeaport clears the seaport's order and then goes on, since its goods pass through
        // the delivery store like those of a customer.
        if (order->OrderType == OrderBy::BuildSeaport) SeaportService::Instance().ClearOrder();
        // A cancelled order that is not in process leaves the store and the doors as they are, as
        // they may be serving another one.
        if (!order->IsProcessing) return;
        if (auto* delivery = DeliveryStorage()) delivery->CancelOrder();
        SetDoorsOpen(false);
    });
}

// What the delivery store tells its carriers: the customer barrow takes the order's lines, and drops them on a
// cancel; the store's truck call sends a truck. Looked up at each call, so barrows bought later are reached too.
void Map::ConnectDeliveryStorage() {
    // Works on the delivery store that exists at the time of the call, so the store must be
    // spawned first; without one nothing is connected.
    auto* delivery = DeliveryStorage();
    if (!delivery) return;
    delivery->CallDeliveryTruckCommand.Subscribe(*this, [this] { SpawnDeliveryTruck(); });
    delivery->ReceiveOrderReactiveCommand.Subscribe(*this, [this](const std::vector<ProductOrderData>& lines) {
        if (auto* barrow = FindOrderVehicle(MainGameDefine::VEHICLE_RECEIVE_ORDER)) barrow->ReceiveOrder(lines);
    });
    delivery->CancelOrderReactiveCommand.Subscribe(*this, [this] {
        if (auto* barrow = FindOrderVehicle(MainGameDefine::VEHICLE_RECEIVE_ORDER)) barrow->ForceCancelOrder();
    });
}

// Customer goods go to the delivery store, which takes one order at a time: a second one is
// ignored while it is receiving. Goods for the port go straight to the seaport barrow, one line
// per product, so an entry of 6 becomes {type, 0, 6}.
void Map::ReceiveOrder(const OrderedMap<ProductType, int>& order, OrderBy orderBy) {
    if (IsCustomerOrder(orderBy)) {
        auto* delivery = DeliveryStorage();
        if (delivery && !delivery->IsReceivingOrder()) delivery->ReceiveOrder(order);
        return;
    }
    auto* barrow = FindOrderVehicle(MainGameDefine::VEHICLE_RECEIVE_ORDER_FOR_SEAPORT);
    if (!barrow) return;
    std::vector<ProductOrderData> lines;
    for (const auto& [type, quantity] : order)
        lines.push_back({type, 0, quantity});
    barrow->ReceiveOrder(lines);
}

// Several copies can share an id; the first one in the list that is an order barrow gets the
// order.
VehicleReceiveOrder* Map::FindOrderVehicle(const std::string& id) const {
    for (const Entry& vehicle : _vehicles)
        if (vehicle.id == id)
            if (auto* barrow = dynamic_cast<VehicleReceiveOrder*>(vehicle.object.Get())) return barrow;
    return nullptr;
}

// The truck gate: every door under "Doors".
void Map::SetDoorsOpen(bool open) {
    // The direct lookup is tried first and the deep search is the fallback. A map without this
    // node simply has no gate to move.
    Node* doors = GetNode().Find("Doors");
    if (!doors) doors = GetNode().FindDeep("Doors");
    if (!doors) return;
    for (OpenCloseDoor* door : doors->GetComponentsInChildren<OpenCloseDoor>(true)) {
        if (open)
            door->OpenDoor();
        else
            door->CloseDoor();
    }
}

// Delivery trucks

void Map::SpawnDeliveryTruck() {
    const auto& rows = ConfigVehicle::Instance().Index();
    auto row = rows.find(MainGameDefine::DELIVERY_TRUCK_ID);
    // Checked before front() is called, which needs at least one point.
    if (row == rows.end() || row->second.PointIndex.empty()) return;
    Node* gate = GetPoints(row->second.PointIndex.front());
    if (!gate) return;
    auto* truck =
        dynamic_cast<VehicleDelivery*>(Spawn(row->second.PrefabPath, gate, {this, row->second, gate, 0}, false));
    if (!truck) return;
    // The callbacks below keep this handle instead of the bare pointer, so that they can test it
    // before use.
    Ref<VehicleDelivery> handle(truck);
    // When this truck has its order, the store's truck call is executed again.
    // ConnectDeliveryStorage answers that call with SpawnDeliveryTruck, so one truck brings on the
    // next.
    truck->ReceivedOrderCommand.Subscribe(*truck, [this] {
        if (auto* delivery = DeliveryStorage()) delivery->CallDeliveryTruckCommand.Execute();
    });
    truck->RemoveCommand.Subscribe(*truck, [this, handle] {
        // Matched by object and not by id, because trucks share the row's ID and the others must
        // stay in the list.
        std::erase_if(_vehicles, [&handle](const Entry& entry) { return entry.object.Raw() == handle.Raw(); });
    });
    // Subscribed with the truck as owner, not the map, as the wish to hear of a cancel belongs to
    // this one truck.
    if (auto* delivery = DeliveryStorage())
        delivery->CancelOrderReactiveCommand.Subscribe(*truck, [handle] {
            if (handle) handle->ForceCancelOrder();
        });
    // Listed before the relink, so that the chain is rebuilt with the truck already among the
    // vehicles.
    AddVehicle(truck, row->second.ID, 0);
    LinkToProductionChain();
}

// Sleeping vehicles

void Map::ConnectVehicle(MainObject* vehicle) {
    // Vehicles that cannot sleep are passed over, so this may be called for any spawned vehicle.
    auto* sleeper = dynamic_cast<SleepVehicleInProductionChain*>(vehicle);
    if (!sleeper) return;
    Ref<SleepVehicleInProductionChain> handle(sleeper);
    sleeper->SleepCommand.Subscribe(*sleeper, [this, handle](bool asleep) {
        // Erased first in both cases, so a vehicle that reports sleep twice is still listed once,
        // at the end. Reporting awake just removes it.
        std::erase(_sleepVehiclesInProductionChain, handle);
        if (asleep) _sleepVehiclesInProductionChain.push_back(handle);
        // Listeners get a copy: one that wakes a vehicle brings this callback back in and changes
        // the member list during the call.
        auto sleeping = _sleepVehiclesInProductionChain;
        SleepCommand.Execute(sleeping);
    });
    // The wake-up goes by id and not by object, so all copies of that vehicle wake together.
    sleeper->TriggerWakeUpCommand.Subscribe(*sleeper, [this](const std::string& id) { WakeUpVehicles(id); });
}

void Map::WakeUpVehicles(const std::string& id) {
    // Loops over a copy, because Wakeup runs vehicle code that may change _vehicles and spoil the
    // iteration.
    for (const Entry& vehicle : std::vector(_vehicles))
        if (vehicle.id == id)
            if (auto* sleeper = dynamic_cast<SleepVehicleInProductionChain*>(vehicle.object.Get())) sleeper->Wakeup();
}

// Extra logs

void Map::ExtraLog() {
    // The offer is accepted before its amount is read for the first wagon.
    ExtraLogManager::Instance().Accept();
    SpawnExraRawGrapeWapon(ExtraLogManager::Instance().Amount());
}

void Map::ContinueExtraLog() {
    auto extraLog = UserData::ExtraLogData.Value();
    if (extraLog && extraLog->RemainingLog > 0) SpawnExraRawGrapeWapon(extraLog->RemainingLog);
}

// Carries the logs in wagonloads, one wagon after another, until nothing is left. If LOG_CAPACITY
// were 10, 25 logs would travel as 10, 10 and 5. The callback given to each wagon starts the next
// one or completes the offer.
void Map::SpawnExraRawGrapeWapon(int remaining) {
    const auto& rows = ConfigVehicle::Instance().Index();
    auto row = rows.find(MainGameDefine::EXTRA_RAW_GRAPE_WAPON);
    if (row == rows.end() || row->second.PointIndex.empty()) return;
    Node* point = GetPoints(row->second.PointIndex.front());
    const int capacity = ExtraLogManager::LOG_CAPACITY;
    const int load = std::min(remaining, capacity);
    // Shared, because the callback outlives this call and adds to it what the wagon failed to
    // deliver: with 15 waiting and 3 brought back, the next round starts from 18.
    auto rest = std::make_shared<int>(remaining > capacity ? remaining - capacity : 0);
    UserData::ExtraLogData.Raise();

    Waypoints in, out;
    for (const ConfigVehiclePathData& path : ConfigVehiclePath::Instance().dataArray()) {
        // The first path row of this wagon is the one used. Without an output path, out stays
        // empty.
        if (path.Vehicle != MainGameDefine::EXTRA_RAW_GRAPE_WAPON) continue;
        in = GetPath(path.InputPathIndex);
        if (!path.OutputPathIndex.empty()) out = GetPath(path.OutputPathIndex.front());
        break;
    }
    // The callback has to be passed to Spawn before the wagon exists. This shared box is captured
    // empty and filled after the spawn, which lets the callback find its own wagon.
    auto wagonRef = std::make_shared<Ref<MoveableObject>>();
    std::function<void(int)> done = [this, rest, wagonRef](int undelivered) {
        *rest += undelivered;
        // The finished wagon is taken out before the next one is spawned.
        RemoveVehicleHaveCollider(wagonRef->Raw());
        if (*rest > 0) {
            SpawnExraRawGrapeWapon(*rest);
            return;
        }
        ExtraLogManager::Instance().Complete();
    };
    MainObject* wagon = Spawn(row->second.PrefabPath, point, {this, RawWarehouse(), in, out, load, done});
    auto* moving = dynamic_cast<ExtraRawGrapeWapon*>(wagon);
    if (!moving) return;
    *wagonRef = Ref<MoveableObject>(moving);
    AddVehicleHaveCollider(moving);
}

// Producible juices

std::vector<ProductType> Map::DisplayProductsType() const {
    // The cheat needs all three: cheats allowed, a callback set, and that callback saying yes. It
    // then shows the three juices whatever machines are owned.
    if (CheatManager::CanUse && IsCheatProductOn && IsCheatProductOn())
        return {ProductType::Product_3, ProductType::Product_4, ProductType::Product_5};
    std::vector<ProductType> shown{ProductType::Product_3};
    if (OwnedMachines(MachineType::Blender) > 0)
        shown.push_back(ProductType::Product_4);
    else if (OwnedMachines(MachineType::Pasteurizer) > 0)
        shown.push_back(ProductType::Product_5);
    return shown;
}

// A stage is out of reach when no machine makes it, or when the next line takes everything it makes.
std::vector<ProductType> Map::GetProductsTypeCantProduce() const {
    // Compares each stage with the next. With 2 crushers, 1 blender and 1 pasteurizer, Product_3
    // is free because one crusher is left over, Product_4 is not because the pasteurizer takes the
    // blender's output, and Product_5 is. With a single crusher, just Product_3 can be made.
    const int crushers = OwnedMachines(MachineType::Crusher);
    const int blenders = OwnedMachines(MachineType::Blender);
    const int pasteurizers = OwnedMachines(MachineType::Pasteurizer);
    std::vector<ProductType> cannot;
    if (crushers == 0 || blenders >= crushers) cannot.push_back(ProductType::Product_3);
    if (blenders == 0 || pasteurizers >= blenders) cannot.push_back(ProductType::Product_4);
    if (pasteurizers == 0) cannot.push_back(ProductType::Product_5);
    return cannot;
}

// Counts the machines anew at each call, so a purchase shows in the next answer.
bool Map::CanProduceTheProduct(ProductType productType) const {
    const auto cannot = GetProductsTypeCantProduce();
    return std::find(cannot.begin(), cannot.end(), productType) == cannot.end();
}

// Being in the world is not enough: machines also stand there waiting to be built. An entry counts
// when its object exists, its row has the wanted type and the service says it is owned.
int Map::OwnedMachines(MachineType type) const {
    const auto& rows = ConfigMachine::Instance().Index();
    int owned = 0;
    for (const Entry& machine : _machines) {
        auto row = rows.find(machine.id);
        if (machine.object && row != rows.end() && row->second.MachineType == type &&
            MachineService::Instance().IsOwned(machine.id))
            ++owned;
    }
    return owned;
}
