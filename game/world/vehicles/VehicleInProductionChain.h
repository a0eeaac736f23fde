#pragma once
// A wagon or wheelbarrow of the production chain: it takes products one at a time at a pick-up sub-store of its begin
// stores, drops them one at a time at one or more sub-stores of those stores' destinations, and drives home, along
// the roads the path tables name. Speed, capacity and the length of a load or unload step come from its stats.
//
//     Wating --pick-up reserved--> GoLoad --drop reserved--> GoUnload (one or more stops) --> GoLoad or BackHome
//
// It reserves a sub-store before it drives there and clears the flag in its own Done calls; a stop found full on
// arrival is given up (its reservation released) and the next one chosen from where the vehicle stands.
#include "engine/animation/Animator.h"
#include "game/common/GameUtilities.h"
#include "game/common/GenericStateMachine.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/InGameData.h"
#include "game/world/stores/IProductionChain.h"
#include "game/world/vehicles/TimelineTrigger.h"
#include "game/world/vehicles/Vehicle.h"
#include "game/world/vehicles/vehicleWheelSpin.h"

#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {
class UserVehicle;
class UserNPCManager;
} // namespace Quillon

class VehicleInProductionChain : public Vehicle, public IProductionChain {
public:
    // The states keep their saved numbers; Loading and Unloading are never entered.
    enum class STATE { None = 0, Wating = 1, GoLoad = 2, GoUnload = 3, Loading = 4, Unloading = 5, BackHome = 6 };

    // Set up
    // data: [Map*, ConfigVehicleData row, home point (Node*), copy index (int)].
    void Init(const InitData& data) override;
    const std::string& ID() const { return _id; }
    int Index() const { return _index; }
    STATE State() const { return _sm.CurrentState(); }
    bool IsIdle() const override { return State() == STATE::Wating; }

    // Stats
    // Speed, capacity and step length again, after a level, buff or offer change.
    void OnVehicleUpdate();
    // Speed and capacity again after a manager change; the step length stays.
    void OnManagerUpdate() override;
    float DurationToLoadAndUnload() const { return _durationToLoadAndUnload; }
    int MaxProductCanGet() const { return _maxProductCanGet; }

    // Cargo
    const ProductList& CurrentProducts() const { return _currentProducts; }
    // One record per cargo product, in load order; the map keeps them under the vehicle's save key.
    virtual std::vector<Quillon::SaveProductData> GetDataToSave() const;
    // The cargo back from the snapshot; the map calls it once after spawning.
    virtual void CheckLoadSaveData();

    // Gives up the trip: both reservations released, the end-of-stop pause dropped, and home with what it carries.
    void ForceBack();
    void OnTrail(bool value);
    // A tap opens the vehicle's page of the structure screen.
    void OnClick(const MapInputEvent& evt) override;

    // IVehicle
    INPC* Manager() override;
    // Drives the route planned so far; an empty route counts as driven at once.
    void Move() override;

    // IProductionChain
    Ref<ISubStorage> GetBeginSubStore() override { return _beginSubStore; }
    Ref<ISubStorage> GetDestinationSubStore() override { return _destinationSubStore; }
    void AddBeginStore(const Ref<IStorage>& storage) override;
    void RemoveBeginStore(const Ref<IStorage>& storage) override;
    bool CanGetProduct() override;
    bool CanDropProduct() override;
    ProductList GetProducts() override;
    void TakeProducts(const ProductList& products) override;
    void DropProducts(ProductList& products, int quantity) override;
    void TakeProductsDone() override;
    void DropProductsDone() override;
    bool WillChangeProduct() override { return false; }
    void ReceiveProducts(ProductList& products) override;
    void GiveProducts(const ProductList&) override {}
    std::vector<Ref<IStorage>> GetDestinationStores(const Ref<IStorage>& beginStorage) override;
    void AddDestinationStore(const Ref<IStorage>& beginStorage, const Ref<IStorage>& storage) override;
    void RemoveDestinationStore(const Ref<IStorage>& beginStorage) override;
    void ContributeCoin() override {}

    glm::vec3 GetPosition() const override { return MainObject::GetPosition(); }
    void Remove() override { MainObject::Remove(); }

    // Template
    bool _continueDropByInOrder = false;
    bool _dropBalance = false;
    bool _closeTheLidAfterTake = false;
    Ref<Node> PointForProduct;
    int I = 2;
    int J = 2;
    ::SortType SortType = ::SortType::Normal;
    glm::vec3 CellSize{1, 1, 1};
    Ref<vehicleWheelSpin> _vehicleWheel;
    bool UseAnimationWhenLoadAndUnload = false;
    float _waitTimeWhenReachDestination = 0.7f;

protected:
    using Phase = StatePhase;

    void UpdateLogic(float deltaTime) override;
    void OnStart() override;
    void OnDestroyed() override;

    // The carrying cycle
    void SwitchState(STATE state) { _sm.SwitchState(state); }
    virtual void StateWaiting(Phase phase);
    virtual void StateGoLoad(Phase phase);
    virtual void DoLoading();
    virtual void StateGoUnload(Phase phase);
    virtual void DoUnLoading();
    virtual void StateBackhome(Phase phase);
    // What happens once the route of the current state has been driven.
    virtual void CompleteMove();
    // The enter steps of GoUnload, also run when the vehicle drives on to another drop stop.
    void EnterGoUnload();
    // After a stop with cargo left: stay, drive to the next stop, or go home with the rest.
    void CheckMoveToNextStoreToDrop();
    // The drop stop turned out full (or gone) on arrival.
    void OnDropStopUnavailable();
    void PlayAnimationUnLoad();
    // Forgets both sub-stores and their stores.
    void ForgetStores();
    void BuildTimelines();

    // Timers of the current trip; ForceBack and the cancels drop them all.
    void WaitForTrip(float time, std::function<void()> action);
    void DropTripWaits() { ++_tripGeneration; }

    // Animator and wheels
    void SetTrigger(const std::string& trigger);
    void SetWheels(bool going);

    // Routes: the scene path numbers of the tables, -1 when there is none.
    const Quillon::ConfigVehiclePathData* VehiclePathRow() const;
    int VehiclePath(const std::vector<int>& column, const Ref<ISubStorage>& subStore) const;
    int StorePath(const Ref<IStorage>& store, const Ref<ISubStorage>& subStore, bool output, int leg) const;
    // Appends the road's waypoints; false for a road that does not exist or has none.
    bool AppendPath(int pathNumber);
    void AppendPoint(Node* point);
    Node* SubStoreNode(const Ref<ISubStorage>& subStore) const;
    Node* CargoHolder() const;
    void Hold(const Ref<IProduct>& product);
    void SortCargo();
    int BalanceShare(int cargo) const;

    ProductList _currentProducts;
    Ref<ISubStorage> _beginSubStore;
    Ref<ISubStorage> _destinationSubStore;
    std::vector<Ref<IStorage>> _beginStores;
    std::vector<std::pair<Ref<IStorage>, std::vector<Ref<IStorage>>>> _destinationStores;
    Ref<IStorage> _beginStore;
    Ref<IStorage> _destinationStore;
    int _maxProductCanGet = 4;
    int _maxProductCanGetDefault = 4;
    int _minProductCanGet = 1;
    GenericStateMachine<STATE> _sm;
    Ref<Node> _beginPosition;
    std::string _id;
    Quillon::ConfigVehicleData _vehicleData;
    std::optional<Quillon::ConfigVehicleUpgradeData> _vehicleUpgardeData;
    int _remainingProductAfterDrop = 0;
    float _durationToLoadAndUnload = 0.2f;
    float _deltaTime = 0.01f;
    std::shared_ptr<Quillon::UserNPCManager> _ownedNpcManager;
    std::shared_ptr<Quillon::UserVehicle> _userVehicle;
    Waypoints _path;
    Ref<Animator> _animator;
    int _index = 0;
    float _speedBase = 1;
    TimelineTrigger _loadTimeline;
    TimelineTrigger _unloadTimeline;
    bool _wait = false;
    bool _reachTarget = false;
    Ref<Node> _manager;
    bool _triggerMove = false;
    int _tripGeneration = 0;

public:
    BOOST_DESCRIBE_CLASS(VehicleInProductionChain, (Vehicle),
                         (_continueDropByInOrder, _dropBalance, _closeTheLidAfterTake, PointForProduct, I, J, SortType,
                          CellSize, _vehicleWheel, UseAnimationWhenLoadAndUnload, _waitTimeWhenReachDestination),
                         (), ())
};
