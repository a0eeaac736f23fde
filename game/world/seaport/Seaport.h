#pragma once
// The seaport on the map, from the second factory on. While it is being built it shows the construction phase that
// the save has reached, with its builders, and a marker over it: an arrow while a phase can be started, a progress
// marker while one is being built. Once complete it plays the loading of the chosen port order: the goods wagon
// shuttles from the storage to the crane, the crane lifts each load onto the sailboat at the quay, and the boat
// sails away when the order is claimed or cancelled. It keeps no state of its own: everything follows SeaportData and
// the seaport service. A tap opens the seaport's screens.
//
//     Init data: [Map*]
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "game/common/Cooldown.h"
#include "game/common/GameEvents.h"
#include "game/common/GenericStateMachine.h"
#include "game/world/MainObject.h"
#include "game/world/seaport/SeaportBuildingState.h"
#include "game/world/seaport/SeaportCrane.h"

#include <boost/describe.hpp>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class Map;
class UIFollowTarget;
class BuildingWorkerNpc;
class SeaportLoadGoodsVehicle;
class SeaportSailboat;

// 0 is each machine's starting value and has no handler.
enum class SeaportLoadGoodWagonState {
    None = 1,
    LoadAtStorage = 2,
    MoveToCrane = 3,
    CraneStartLoading = 4,
    MoveBack = 5
};
enum class SeaportLoadGoodCraneState { None = 1, Idle = 2, CraneLoading = 3 };
enum class SeaportLoadGoodBoatState { None = 1, MoveToPort = 2, Idle = 3, MoveBack = 4, Gone = 5 };

class Seaport : public MainObject {
public:
    // Seconds the wagon loads at the storage.
    static constexpr float LoadAtStoreTime = 2;
    // The loading plays only while more than this many seconds are left of the port order's batch.
    static constexpr int MininumTimeToLoadOrder = 120;

    void Init(const InitData& data) override;

    bool Clickable() const override { return _clickable; }
    void SetClickable(bool clickable) override { _clickable = clickable; }
    // The bus handler: a tap on the seaport's collider opens it, even while the tutorial holds other taps.
    void ClickOn(const MapInputEvent& evt);
    virtual void OnClick(const MapInputEvent& evt);

    // The port-order screen once the seaport is complete, else the construction popup; the tutorial step that waits
    // for it is completed first. Also the main screen's button and the markers.
    static void OpenSeaport();
    // The celebration of a completed phase.
    void PlayVFXComplete();

    // Kept for the screens; the loading scene needs none of them.
    void UpdateTimeOrder(int time) { _orderTimeRemain = time; }
    void CancelOrder() { ResetCraneAndWagon(); }
    void OnSkipAds() { ResetCraneAndWagon(); }
    void AcceptOrder() {}
    void StartLoadGood() {}
    Node* GetHolderBuildTarget(int phase) const;

    // Reading
    int CurPhaseIndex() const { return _curPhaseIndex; }
    bool IsBuilding() const { return _isBuilding; }
    bool InitCompleteSeaportDone() const { return _initCompleteSeaport; }
    UIFollowTarget* CurrentMarker() const { return _uiFollowTarget.Get(); }
    // 0 the arrow, 1 a phase being built, 2 a port order being loaded; -1 with no marker.
    int CurrentMarkerType() const { return _uiFollowTarget ? _markerType : -1; }
    SeaportCrane* Crane() const { return _crane.Get(); }
    SeaportLoadGoodsVehicle* Wagon() const { return _loadgoodWagon.Get(); }
    SeaportSailboat* Boat() const { return _boat.Get(); }
    const std::vector<Ref<BuildingWorkerNpc>>& Workers(int phase) const;
    // Null until the seaport is complete.
    const GenericStateMachine<SeaportLoadGoodWagonState>* WagonMachine() const { return _smWagon.get(); }
    const GenericStateMachine<SeaportLoadGoodCraneState>* CraneMachine() const { return _smCrane.get(); }
    const GenericStateMachine<SeaportLoadGoodBoatState>* BoatMachine() const { return _smBoat.get(); }

    // Template
    // One entry per phase, in order; the first shows while the seaport is locked, the last is the finished port.
    std::vector<Ref<SeaportBuildingState>> _stateData;
    Ref<SeaportCrane> _crane;
    Ref<ParticleSystem> _celebrateFX;
    Ref<AudioSource> _celebrateSFX;

protected:
    void UpdateLogic(float deltaTime) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Construction
    void UpdateVisual();
    void HideAllBuilding(bool keepFirst);
    // (phase shown, being built, built).
    std::tuple<int, bool, bool> GetCurrentPhase() const;
    void InitCompleteSeaport();
    void InitSailBoat();
    void InitWagonLoadGoods();
    MainObject* SpawnDecorVehicle(const std::string& id);

    // Builders
    void InitWorker(int phase);
    void RemoveWorker(int phase);
    void RemoveAllWorker();

    // Markers
    void CreateBuildUIFollowTarget(Node* target, int type);
    void DestroyMarker();
    void CheckCreateBuildSeaportUI();
    Node* GetTargetToUIFocus() const;
    Node* GetTPortOrderUiRoot() const;
    void SubscribeMarkers();

    // Loading scene
    void InitSm();
    void OnWagonState(StatePhase phase);
    void OnWagonLoadAtStorage(StatePhase phase);
    void OnWagonMoveToCrane(StatePhase phase);
    void OnWagonMoveBack(StatePhase phase);
    void TryStartWagon();
    void OnCraneIdle(StatePhase phase);
    void OnCraneLoading(StatePhase phase);
    void OnBoatNone(StatePhase phase);
    void OnBoatMoveToPort(StatePhase phase);
    void OnBoatIdle(StatePhase phase);
    void OnBoatMoveBack(StatePhase phase);
    void OnBoatGone(StatePhase phase);
    void FinishOrder();
    void AcceptPortOrder();
    void ResetCraneAndWagon();
    void ClearCraneFlags();
    bool IsLoading() const;
    bool IsStarted() const;
    bool IsBoatReady() const;
    bool IsOrderDone() const;
    void ShowBoat(bool shown);

    bool _clickable = true;
    bool _listening = false;
    int _curPhaseIndex = -1;
    bool _isBuilding = false;
    Ref<UIFollowTarget> _uiFollowTarget;
    int _markerType = -1;
    Ref<Map> _map;
    std::unique_ptr<GenericStateMachine<SeaportLoadGoodWagonState>> _smWagon;
    std::unique_ptr<GenericStateMachine<SeaportLoadGoodCraneState>> _smCrane;
    std::unique_ptr<GenericStateMachine<SeaportLoadGoodBoatState>> _smBoat;
    Cooldown _smCd;
    bool _initCompleteSeaport = false;
    int _orderTimeRemain = 0;
    bool _wagonStart = false;
    bool _wagonArriveCrane = false;
    bool _craneTake = false;
    bool _craneDrop = false;
    bool _craneDropDone = false;
    float _delayCrane = 0.2f;
    bool _boatActive = false;
    bool _forceAtPort = true;
    bool _boatArrivePort = false;
    float _boatTimer = 0;
    int _remainLoadgood = 0;
    std::map<int, std::vector<Ref<BuildingWorkerNpc>>> _cacheNpc;
    Ref<SeaportLoadGoodsVehicle> _loadgoodWagon;
    Ref<SeaportSailboat> _boat;

public:
    BOOST_DESCRIBE_CLASS(Seaport, (MainObject), (_stateData, _crane, _celebrateFX, _celebrateSFX), (), ())
};
