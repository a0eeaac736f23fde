#pragma once
// The root of the loaded level. Each map template carries one Map on its root, beside the scene data the code only
// reads: the spawn points (the children of the root's "Points" node), the roads (the children of "Paths", each road's
// own children being its waypoints in child order) and the container for world markers ("UIContainer"). Points and
// roads are numbered by the number their names end in ("Point_12") when all of them have one, else by child order.
// The map builds the world from the tables and the save on its first frame, owns every world object, ticks them
// once a frame, destroys those flagged for removal at the end of the frame, and saves the products in flight when
// the game loses focus or quits.
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "engine/host/DriverHooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigProductionChain.h"
#include "game/data/ConfigVehicle.h"
#include "game/data/ConfigVineyard.h"
#include "game/world/MainObject.h"
#include "game/world/MoveableObject.h"

#include <boost/describe.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class StoreBase;
class JuiceWarehouse;
class RawWarehouse;
class DeliveryStorage;
class Seaport;
class VehicleInProductionChain;
class SleepVehicleInProductionChain;
class NPCInProductionChain;
class MachineInProductionChain;
class PackingMachine;
class IProductionChain;
class FeatureNpc;
enum class SpecialDeliveryVehicleState;
class VehicleReceiveOrder;
namespace Quillon {
enum class OrderBy;
} // namespace Quillon

class Map : public Component {
public:
    // The current map and the bus
    // When none is set, the first Map found in the scene, which is then remembered.
    static Map* Instance();
    static void SetInstance(Map* map);
    // The game's event bus, for the whole run; a destroyed map leaves the handlers of others in place.
    static EventManager& Events();

    // Scene data
    // The spawn point; the index must exist.
    Node* GetPoints(int index) const;
    int PointCount() const { return static_cast<int>(_points.size()); }
    // A fresh list of the road's waypoints; empty for an index that names no road.
    Waypoints GetPath(int index) const;
    Node* UIContainer() const { return _uiContainer.Get(); }

    // World objects
    // The map ticks the object from now on and destroys it after its removal. No check for duplicates.
    void AddMainObject(MainObject* mainObject);
    const std::vector<Ref<MainObject>>& MainObjects() const { return _mainObjects; }
    // Puts an object the walk leaves out (no logic, no delayed actions) back in it, in its place by age.
    void WakeObject(MainObject& object);
    // The objects a tap would reach now, by id, at the screen point of their collider's middle: shown, listening
    // for taps, and the first thing a ray through that point meets. For a driver that plays without a player.
    std::vector<TappableObject> TappableObjects() const;
    // The world object a tap at the screen point lands on, passing through the walls; null over empty ground.
    static Node* TapTarget(glm::vec2 screenPoint);
    // How far a tap's ray reaches into the world.
    static constexpr float TapDistance = 1000;
    // Made from the template under the map, placed at the point, initialised and handed to the map. Null, with
    // nothing made, when the template is missing or carries no world object.
    MainObject* Spawn(const std::string& prefabPath, Node* point, const InitData& data, bool withRotation = true);

    // The objects by kind, for lookups. The kinds are named by the caller, who knows them.
    template <class T = VehicleInProductionChain>
    std::vector<Ref<T>> Vehicles() const {
        return Kind<T>(_vehicles);
    }
    template <class T = MachineInProductionChain>
    std::vector<Ref<T>> Machines() const {
        return Kind<T>(_machines);
    }
    template <class T = NPCInProductionChain>
    std::vector<Ref<T>> Npcs() const {
        return Kind<T>(_npcs);
    }
    const std::vector<Ref<StoreBase>>& Stores() const { return _stores; }
    const std::vector<Ref<StoreBase>>& Vineyards() const { return _vineyards; }
    template <class T = ::JuiceWarehouse>
    T* JuiceWarehouse() const {
        return dynamic_cast<T*>(RawOf(_juiceWarehouse));
    }
    template <class T = ::RawWarehouse>
    T* RawWarehouse() const {
        return dynamic_cast<T*>(RawOf(_rawWarehouse));
    }
    template <class T = ::DeliveryStorage>
    T* DeliveryStorage() const {
        return dynamic_cast<T*>(RawOf(_deliveryStorage));
    }
    template <class T = ::Seaport>
    T* Seaport() const {
        return dynamic_cast<T*>(_seaport.Get());
    }
    // The juice warehouse's command, run with its products whenever they change; null without a warehouse.
    template <class W = ::JuiceWarehouse>
    auto UpdateProductsCommand() const -> decltype(&std::declval<W&>().UpdateProductsCommand) {
        W* warehouse = JuiceWarehouse<W>();
        return warehouse ? &warehouse->UpdateProductsCommand : nullptr;
    }
    StoreBase* FindStore(const std::string& id, bool ownedOnly) const;
    StoreBase* GetVineyar(const std::string& id) const;

    // Sleeping vehicles
    const std::vector<Ref<SleepVehicleInProductionChain>>& SleepVehiclesInProductionChain() const {
        return _sleepVehiclesInProductionChain;
    }
    // Run with the whole sleeping list whenever a vehicle falls asleep or wakes.
    Command<std::vector<Ref<SleepVehicleInProductionChain>>> SleepCommand;
    // The camera onto a sleeping vehicle, the ones that keep orders going first; nothing when none sleeps.
    template <class V = ::SleepVehicleInProductionChain>
    void ZoomCameraFocus() const {
        std::vector<std::pair<std::string, Node*>> sleeping;
        for (const Ref<V>& vehicle : _sleepVehiclesInProductionChain)
            if (V* v = vehicle.Get()) sleeping.emplace_back(VehicleId(v), &v->GetNode());
        LookAtShownCopies(sleeping);
        FocusSleepingVehicle(sleeping);
    }

    // Navigation
    // The world object of a row id: a machine, a vineyard, the newest copy of a vehicle, or the seaport as
    // "Seaport". Null when the map has none.
    MainObject* FindById(const std::string& id) const;

    // Spawning and purchases
    // Builds the whole world: vineyards, stores, vehicles, machines, workers, decor, the links, the products in
    // flight, then the machines that have become available.
    void LoadMap();
    StoreBase* SpawnVineyard(const Quillon::ConfigVineyardData& vineyard, const Quillon::ConfigKindOfVineyardData& kind,
                             bool isOwned);
    StoreBase* SpawnStorage(const Quillon::ConfigStorageData& row, bool isOwned);
    MainObject* SpawnVehicle(const Quillon::ConfigVehicleData& row, int copyIndex);
    MainObject* SpawnMachine(const Quillon::ConfigMachineData& row);
    MainObject* SpawnNPC(const Quillon::ConfigNPCData& row);
    void SpawnDecorNpc();
    // The seaport, on maps from the seaport's map index on; nothing on earlier maps.
    void SpawnSeaport();
    // Spawns every machine that has become available and is not on the map yet.
    void CheckUnlockMachine();
    void UnlockMachine(const Quillon::ConfigMachineData& row);
    // Makes a spawned machine and its stores the player's, then relinks.
    void BuyMachine(const Quillon::ConfigMachineData& row);
    // Spawns the newest copy of a bought vehicle, then relinks.
    void BuyVehicle(const std::string& id);
    void UnlockVineyard(const std::string& id);
    // The vineyard grows the kind from its next planting on.
    void ChangeKindOfVineyard(const std::string& id, const Quillon::ConfigKindOfVineyardData& kind);
    // The map's answer to purchases posted on the bus.
    void OnMapEventHandler(const MapEvent& evt);

    // Debug panel: purchases without the screens, no callbacks.
    void Cheat_BuyVintager();
    void BuyVinedresser();
    void BuyRawGrapeWapon();
    void BuyWheelBarrow3();
    void BuyWheelBarrow4();
    // Collected and made owned unless already owned.
    void BuyVineyard2() { BuyVineyardCheat("Vineyard_2"); }
    void BuyVineyard3() { BuyVineyardCheat("Vineyard_3"); }
    void BuyVineyard4() { BuyVineyardCheat("Vineyard_4"); }
    void BuyVineyard5() { BuyVineyardCheat("Vineyard_5"); }
    // The vineyard takes the kind at once, then the save records it.
    void CheatChangeKindOfVineyard(const Quillon::ConfigVineyardData& vineyard,
                                   const Quillon::ConfigKindOfVineyardData& kind);
    // Machines answer their own upgrade events; nothing is left for the map to do.
    void MachineUpgrade() {}

    // Production chain
    // Links every chain row over the owned stores; repeating it changes nothing.
    void LinkToProductionChain();
    // A carrier made elsewhere (a delivery truck, say) joins the chain under its row id and copy index.
    void AddVehicle(MainObject* vehicle, const std::string& id, int copyIndex);
    // The snapshot's key of a vehicle copy, as "RawGrapeWapon_1" for the second.
    static std::string SaveKey(const std::string& vehicleId, int copyIndex) {
        return vehicleId + "_" + std::to_string(copyIndex);
    }
    // The working copy of the chain table, once the map has linked.
    const std::vector<Quillon::ConfigProductionChainData>& ChainRows() const { return configProductionChainListCache; }
    // Lays out again the products on the first packing machine, or in the delivery store; nothing without one.
    void SortPackingMachine();
    void SortDeliveryStorage();

    // Products in flight
    // Writes the snapshot and stamps the leaving time. Nothing before the map has started.
    void SaveData(bool isQuit);
    // Stamps LastOnlineTime unless the offline income is still being shown and force is false.
    void CheckTimeOffline(bool force);
    // Whether the offline income of the last absence is still pending or shown; installed by the screens.
    static inline std::function<bool()> IsOfflineIncomePending;

    // Blocked vehicles
    // Records that source is blocked by target this frame; a source's first report of the frame stands.
    void VehicleCollider(MoveableObject* source, MoveableObject* target);
    // The vehicles whose mutual blocking the map resolves.
    void AddVehicleHaveCollider(MoveableObject* vehicle) { _vehiclesHaveCollider.emplace_back(vehicle); }
    void RemoveVehicleHaveCollider(MoveableObject* vehicle);

    // Feature characters: the VIP investor and his car, the special-delivery truck. Each is made once per map, at
    // the point its row names, and from then on only shown and hidden.
    void HandleSpecialDeliveryVehicle(SpecialDeliveryVehicleState state);
    // Nothing when inactive; otherwise makes whichever of the investor and his car is missing, then hands both to
    // the offer's visual side, which moves them in and out.
    void HandleVipInvestor(bool active, std::function<void()> onClick);
    static inline std::function<void(FeatureNpc& investor, FeatureNpc& wagon)> OnVipInvestorReady;
    FeatureNpc* InitVipWagon();
    FeatureNpc* SpawnDecorVehicle(const Quillon::ConfigDecorVehicleData& row, std::function<void()> onClick);
    // The first feature character made with the id; null when there is none.
    FeatureNpc* FindFeatureNpc(const std::string& id) const;

    // Orders and the bonus wagons
    // Quantities still to deliver by product: a customer order goes to the delivery store (unless it is already
    // gathering one), a seaport shipment to the seaport barrow.
    void ReceiveOrder(const OrderedMap<ProductType, int>& order, Quillon::OrderBy orderBy);
    // The delivery store's call: a truck made at the gate and linked to the chain.
    void SpawnDeliveryTruck();
    // The extra-logs offer accepted: bonus wagons bring its crates, 16 a wagon.
    void ExtraLog();
    // Sends wagons for the crates of an offer accepted before the game last closed.
    void ContinueExtraLog();
    void SpawnExraRawGrapeWapon(int remaining);
    // The timed offers of the start sequence, with their wagons and characters; the subscriptions end with the map.
    void StartOffers();
    // The juice rows of the order-information popup. With cheats usable and the panel's product switch on, every juice
    // whatever the machines.
    std::vector<ProductType> DisplayProductsType() const;
    // The cheat panel's product switch; installed by the panel.
    static inline std::function<bool()> IsCheatProductOn;
    // The juice stages the owned machines cannot supply: Product_3, 4 and 5, in that order, as each applies.
    std::vector<ProductType> GetProductsTypeCantProduce() const;
    bool CanProduceTheProduct(ProductType productType) const;

    bool HasStarted() const { return _started; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDestroyed() override;

private:
    // A spawned carrier or character with the row id it was made from.
    struct Entry {
        Ref<MainObject> object;
        std::string id;
        int copyIndex = 0;
        IProductionChain* chain = nullptr;
    };

    template <class T>
    static std::vector<Ref<T>> Kind(const std::vector<Entry>& entries) {
        std::vector<Ref<T>> found;
        for (const Entry& entry : entries)
            if (auto* object = dynamic_cast<T*>(entry.object.Get())) found.emplace_back(object);
        return found;
    }
    static MainObject* RawOf(const Ref<StoreBase>& store);

    // Orders, the truck gate and the sleepers
    void SubscribeOrderStarted();
    void SubscribeOrderEnded();
    void ConnectDeliveryStorage();
    // Listens to a spawned vehicle's sleep and wake requests.
    void ConnectVehicle(MainObject* vehicle);
    void WakeUpVehicles(const std::string& id);
    VehicleReceiveOrder* FindOrderVehicle(const std::string& id) const;
    void SetDoorsOpen(bool open);
    int OwnedMachines(MachineType type) const;

    void BuyVineyardCheat(const std::string& id);
    // The row id a spawned vehicle was made from; empty for one the map does not know.
    std::string VehicleId(const MainObject* vehicle) const;
    // Copies of a vehicle asleep side by side show one wake button, over the first of them spawned: each sleeper is
    // replaced by that copy, so that the camera brings the button itself into view.
    void LookAtShownCopies(std::vector<std::pair<std::string, Node*>>& sleeping) const;
    static void FocusSleepingVehicle(const std::vector<std::pair<std::string, Node*>>& sleeping);
    void ReadSceneData();
    void RunStartSequence();
    void TickObjects(float deltaTime);
    void CountDownHireWorkerWindow(float unscaledDeltaTime);
    void CheckStuck(float deltaTime);
    void OnFocusChanged(bool focused);
    static Entry MakeEntry(MainObject* object, std::string id, int copyIndex);
    void SpawnStoresOf(const std::string& machineId, bool owned);
    void ShowBuildOfDependent(const std::string& machineId);
    void SpawnPackagers(PackingMachine& packing);

    // Linking
    std::vector<IProductionChain*> Carriers(const Quillon::ConfigProductionChainData& row) const;
    bool HasOwnedMachine(const std::string& id) const;
    void CheckAddBeginStorage(IProductionChain& chain, const Quillon::ConfigProductionChainData& row,
                              const std::vector<Ref<StoreBase>>& candidates);
    void CheckAddBeginStorage(IProductionChain& chain, const Quillon::ConfigProductionChainData& row,
                              StoreBase& referenceStore);
    void CheckReplaceReferenceStorageObject(const Quillon::ConfigProductionChainData& row);

    std::vector<Ref<Node>> _points;
    std::vector<Ref<Node>> _paths;
    Ref<Node> _uiContainer;

    std::vector<Ref<MainObject>> _mainObjects;
    // The frame walk: the objects with logic, delayed actions or a removal to carry out, by age. The others are
    // left out, which spares a visit to each of them every frame.
    struct Ticked {
        Ref<MainObject> object;
        uint64_t order = 0;
    };
    std::vector<Ticked> _ticked;
    uint64_t _nextTickOrder = 0;
    // Where the walk is, so that an object woken behind it waits for the next frame.
    size_t _tickCursor = 0;
    std::vector<Ref<StoreBase>> _vineyards;
    std::vector<Ref<StoreBase>> _stores;
    std::vector<Entry> _vehicles;
    std::vector<Entry> _npcs;
    std::vector<Entry> _machines;
    Ref<StoreBase> _deliveryStorage;
    Ref<StoreBase> _juiceWarehouse;
    Ref<StoreBase> _rawWarehouse;
    Ref<MainObject> _seaport;
    std::vector<Ref<SleepVehicleInProductionChain>> _sleepVehiclesInProductionChain;

    std::vector<Quillon::ConfigProductionChainData> configProductionChainListCache;
    bool _chainCacheBuilt = false;

    std::vector<Ref<MoveableObject>> _vehiclesHaveCollider;
    // This frame's reports, blocked to blocker, in the order they came.
    std::vector<std::pair<Ref<MoveableObject>, Ref<MoveableObject>>> _dictCheckStuck;

    bool _started = false;
    bool _listening = false;

public:
    BOOST_DESCRIBE_CLASS(Map, (Component), (), (), ())
};
