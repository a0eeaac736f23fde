#pragma once
// One machine of the chain: the sorter, a press, a vat or a boiler (the packing bench derives from it). The map spawns
// one for every machine row that is owned or on offer. Unbuilt, it shows its pad and a build marker once the machine
// service lets it be seen; owned, it runs a cycle of five states: it reserves an input and an output sub-store, takes a
// batch (which becomes the next stage as it is handed over), works on it over the four animated phases of its model,
// drops it into the output and earns its coins. It also reports its income per minute, follows its stats, and keeps
// the batch it holds in the snapshot of products in flight.
//
//     InitData: [Map*, ConfigMachineData row]
//
// Each cycle takes exactly once and begins exactly one drop: on the model's clip event, or at the end of the phase
// when no event came. A drop that does not fit whole keeps the output reserved and drops the rest as room appears;
// the batch is paid and reported once.
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Signal.h"
#include "game/common/GameEvents.h"
#include "game/data/ConfigMachine.h"
#include "game/model/InGameData.h"
#include "game/world/MachineState.h"
#include "game/world/MainObject.h"
#include "game/world/machines/MachineVisualController.h"
#include "game/world/stores/IProductionChain.h"

#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {
class UserMachineData;
}
class Map;
class ChildAnimEventListener;
class UIFollowTarget;

class MachineInProductionChain : public MainObject, public IMachine, public IProductionChain {
public:
    // Set up and ownership
    void Init(const InitData& data) override;
    // Makes the machine work; the map calls it when the player builds it.
    void SetOwned();
    // Shows or hides the unbuilt machine, its pad and its marker.
    void CheckDisplayToBuild();
    bool IsOwned() const { return _isOwned; }
    const std::string& ID() const { return _id; }
    MachineType GetMachineType() const { return _configMachineData.MachineType; }
    const Quillon::ConfigMachineData& Row() const { return _configMachineData; }
    bool ContainsBeginStorage(const Ref<IStorage>& storage) const;

    // The cycle
    MachineState State() const { return _state; }
    // Every assignment is announced, also of the same value.
    void SetState(MachineState state);
    const ProductList& CurrentProducts() const { return _currentProducts; }
    // Phase lengths, from the model's clips and the process time.
    virtual void UpdateDuration();
    float DurationTake() const { return _durationTake; }
    float DurationToDo() const { return _durationToDo; }
    float DurationWaitToFinish() const { return _durationWaitToFinish; }
    float DurationFinish() const { return _durationFinish; }
    float CurrentTimeToDo() const { return _currentTimeToDo; }
    MachineVisualController& Visual() { return _machineController; }
    const std::shared_ptr<Quillon::UserMachineData>& Data() const { return _data; }
    virtual void MakeDone() {}
    // Pays the batch: income x process time / 60, with the coin burst over the machine.
    virtual void TriggerCollect();
    // Ends the cycle's reservation; nothing calls it but the cycle's own end.
    void Complete();

    Command<MachineState> StateUpdateCommand;
    // Run on every upgrade of this machine; the map re-checks the machine that waits for it.
    Command<> UpgradeCommand;

    // Taps
    bool Clickable() const override { return true; }
    virtual bool CanClick();
    virtual void OnClick(const MapInputEvent& evt);
    void ClickOn(const MapInputEvent& evt);

    // Snapshot
    // The batch and, while a cycle runs, where it came from and goes; none for a machine that is never saved.
    virtual std::optional<Quillon::SaveMachineData> GetDataToSave() const;
    // Run by the map once everything is spawned and linked.
    void CheckLoadSaveData();

    // Map events (UpgradeMachine, BuildMachine, UpgradeEvolveMachine, EvolveMachine) of this machine.
    void OnMapEventHandler(const MapEvent& evt);
    float CounterPlayingUpdate() const { return _counterPlayingUpdate; }

    // IProductionChain
    INPC* Manager() override;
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
    bool WillChangeProduct() override { return true; }
    void ReceiveProducts(ProductList& products) override;
    void GiveProducts(const ProductList& products) override;
    void OnManagerUpdate() override;
    std::vector<Ref<IStorage>> GetDestinationStores(const Ref<IStorage>& beginStorage) override;
    void AddDestinationStore(const Ref<IStorage>& beginStorage, const Ref<IStorage>& storage) override;
    void RemoveDestinationStore(const Ref<IStorage>& beginStorage) override;
    void ContributeCoin() override;
    const std::vector<Ref<IStorage>>& BeginStores() const { return _beginStores; }
    bool HasManager() const { return _npcManager; }

    // Template
    Ref<ParticleSystem> upgradeFX;
    Ref<AudioSource> upgradeSFX;
    Ref<ParticleSystem> evolveFX;
    Ref<ParticleSystem> buildFX;
    Ref<Node> _machineHolder;
    std::vector<Ref<Node>> _managerPoints;
    Ref<Node> _paddle;

protected:
    void UpdateLogic(float deltaTime) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Each product sinks out of sight into the machine.
    virtual void UpdatePositionAfterReceive(const ProductList& products);

    // The hand-overs of a cycle, each run at most once a cycle.
    void TakeProductFromTriggerAnimation();
    void DropProductFromTriggerAnimation();
    // Forgets the cycle's progress and its four references; the flags on the sub-stores stay as they are.
    void ResetCycle();

    Ref<Map> _map;
    std::string _id;
    Quillon::ConfigMachineData _configMachineData;
    std::shared_ptr<Quillon::UserMachineData> _data;
    MachineVisualController _machineController;
    ProductList _currentProducts;
    int _maxProductCanGet = 1;

    float _durationTake = 1;
    float _durationFinish = 1;
    float _durationWaitToFinish = 1;
    float _durationToDo = 2;
    float _currentTimeToDo = 0;

    Ref<IStorage> _beginStore;
    Ref<IStorage> _destinationStore;
    Ref<ISubStorage> _beginSubStore;
    Ref<ISubStorage> _destinationSubStore;
    std::vector<Ref<IStorage>> _beginStores;
    std::vector<std::pair<Ref<IStorage>, std::vector<Ref<IStorage>>>> _destinationStores;

    MachineState _state = MachineState::Idle;
    bool _isOwned = false;
    bool _dropProductDone = false;

private:
    void UpdateStat();
    void OnMachineDataUpdate();
    void LoadMachineVisual(bool isInit);
    void HookModelEvents();
    void OnAnimEventHandler(const std::string& name);
    void TakeWithGlide();
    void DropWithGlide();
    // The first drop of a batch, paid and reported; what does not fit waits for room.
    void BeginDrop();
    void DropRest();
    void ForgetReservation();
    void CreateBuildUIFollowTarget();
    void DestroyBuildUIFollowTarget();
    void PlayWithSound(const Ref<ParticleSystem>& effect);
    void ShowClickTarget(bool shown);
    void RestoreReservation(const Quillon::SaveMachineData& saved);

    void StepIdle();
    void StepTake(float deltaTime);
    void StepMake(float deltaTime);
    void StepWaitToFinish(float deltaTime);
    void StepFinish(float deltaTime);

    // The area manager character has been made.
    bool _npcManager = false;
    Ref<ChildAnimEventListener> _animListener;
    Ref<UIFollowTarget> _buildUIFollowTarget;
    float _counterPlayingUpdate = 0;
    bool _useSmoothBegin = false;
    bool _useSmoothEnd = false;

    // What this cycle has done so far.
    bool _takenThisCycle = false;
    bool _dropBegun = false;
    bool _batchPaid = false;
    bool _waitingForRoom = false;

    bool _listening = false;
    bool _hooked = false;

public:
    BOOST_DESCRIBE_CLASS(MachineInProductionChain, (MainObject),
                         (upgradeFX, upgradeSFX, evolveFX, buildFX, _machineHolder, _managerPoints, _paddle), (), ())
};
