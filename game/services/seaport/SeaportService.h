#pragma once
// The seaport. Before it is complete it is built phase by phase: each phase is paid for by a build order on the order
// board and then built against a timer. Once complete it fills its storage of product, food and water through
// storage-fill orders and offers three port orders at a time, built from the storage in batches of stages. Build
// times are measured from stored start ticks, so builds go on while the game is closed; the timers are restarted from
// SeaportData by Init() whenever a map starts. Every change of SeaportData is saved before the call returns, unless
// said otherwise.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/SeaportData.h"

#include <functional>
#include <memory>
#include <string>

// The next batch of a port order: the stock it takes, how long it loads and the stage count it reaches.
struct PortOrderBatch {
    int Product = 0;
    int Food = 0;
    int Water = 0;
    int Seconds = 0;
    int NextStage = 0;
};

class SeaportService : public Quillon::Single<SeaportService> {
public:
    using PortOrderPtr = std::shared_ptr<Quillon::PortOrder>;

    enum class SeaportState { None = 0, ReadyToBuild = 1, Building = 2, Complete = 3 };

    // The map index from which the map has a seaport.
    static constexpr int SeaportAvailableAtMapIndex = 2;
    // Seconds between a seaport order being cleared and the next one being asked for.
    static constexpr float CooldownTimeToGetNewOrder = 30;
    // The barrow that carries goods to the seaport storage; every complete seaport has one.
    static inline const std::string SeaportVehicleId = "WheelBarrow_Seaport";

    // Set-up and timers
    // When a map starts, before its seaport is spawned and before CheckUnlock: every timer restarts from the record.
    void Init();
    // Every timer and subscription stops. The map calls it when destroyed.
    void Clear();
    // The order cooldown, ticking once a second.
    void RegisterCooldown();
    // The build-timer check that fits the record: the phase build, the chosen port order's batch, or none.
    void CheckInterval();

    // Construction
    // Unlocks the next phase when its map is reached and its machine owned. When the map starts, after every machine
    // built and after a phase is completed.
    void CheckUnlock();
    bool CanCreateOrderToBuildSeaport() const;
    void CheckBuildSeaport();
    // A build order was claimed.
    void CompleteOrderToBuildSeaport();
    // A seaport order was claimed or cancelled: the cooldown restarts when another order is wanted.
    void ClearOrder();
    bool CanBuildSeaport() const;
    // Starts the build of the current phase; the row is not read.
    void BuildSeaport(const Quillon::ConfigSeaportUnlockData& configSeaportUnlock,
                      const std::function<void()>& onComplete);
    // The phase's timer has ended and the phase waits to be completed.
    bool IsBuildSeaportComplete() const;
    // Completes the phase of the row, the current one, once its timer has ended; nothing otherwise.
    void BuildSeaportComplete(const Quillon::ConfigSeaportUnlockData& configSeaportUnlock,
                              const std::function<void()>& onComplete);
    // Five minutes off the running phase build, after an ad.
    void Skip5MinsWhenBuildSeaport(const std::function<void()>& onComplete);
    // A time-travel token: the running phase build and the chosen port order's batch both come that much sooner.
    void SkipByTimeTravel(int skipMinutes);
    // The whole construction at once; for the cheat panel.
    void CompleteBuildSeaport();

    // Storage
    // A product arrived from the chain; it also counts toward the storage-fill order being delivered.
    void UpdateProductInSeaportStorage(int n);
    // Food and water granted as rewards; a full storage lets the surplus go.
    void UpdateFoodInSeaportStorage(int n);
    void UpdateWaterInSeaportStorage(int n);
    // Asks for a storage-fill order while the storage has room.
    void CheckFillFullStorage();

    // Port orders: drawing and choosing
    // Three new offers; only the first may be express.
    void CreateNewPortOrders();
    PortOrderPtr CreatePortOrder(bool express, int index, std::string npcId, std::string chat, std::string chatReject);
    // A new offer in place of slot 0, once the express offer shown there may no longer be chosen.
    void CreateNewPortOrderWhenExpressOrderExpireChooseTime(const std::function<void()>& onComplete);
    bool HasPortOrderToChoose() const;
    void SelectPortOrder(const PortOrderPtr& portOrder);
    // Three new offers, after an ad; the chosen order, if any, is dropped.
    void RefreshPortOrder();
    // The chosen order, or null.
    PortOrderPtr ChosenPortOrder() const;

    // Port orders: building
    // The next batch from the order's current stage; the last stage is always a batch of its own.
    PortOrderBatch GetRequireResouceBuildStage(const PortOrderPtr& portOrder) const;
    // The stage rows of the order's card, in table order.
    static int StageCount(const Quillon::PortOrder& portOrder);
    bool CanBuildPortOrder() const;
    // Starts a batch; with autoBuild, extends the running one by the stages the storage now covers.
    void BuildPortOrder(const PortOrderPtr& portOrder, bool autoBuild, const std::function<void()>& onComplete);
    // While the chosen order's batch runs, each storage change tries to extend it.
    void CheckAutoBuild();
    bool IsBuildPortOrderComplete() const;
    bool IsBuildStatePortOrderComplete() const;

    // Port orders: skips, claim, cancel
    // Five minutes off the running batch, after an ad.
    void SkipByAds(const PortOrderPtr& portOrder);
    // The running batch ends at once; nothing when the gems are short.
    void SkipByGem(const PortOrderPtr& portOrder, int gem);
    void ClaimPortOrderOrder(const PortOrderPtr& portOrder);
    // What was moved into the order is lost.
    void CancelPortOrder(const PortOrderPtr& portOrder, const std::function<void()>& onComplete);
    // The express check, the automatic build and the build timer stop.
    void ClearSubscribe();
    void CheckExpireExpressOrder();

    // Queries
    SeaportState GetCurrentState() const;
    // A finished story mission that port-order cards may depend on; once per mission.
    void SaveSeaportMissionComplete(int missionID);

    // Seconds left before the chosen express order expires.
    Reactive<int> CooldownExpireTime{0};
    // The storage stock changed.
    Command<> UpdateResourceInStorageCommand;
    // Seconds left of the running build timer, a phase or a batch; never below 0.
    Reactive<int> CooldownBuildTime{0};
    // The running build timer is checked again at once.
    Command<> UpdateCooldownTimeCommand;
    // A phase is unlocked: the seaport is open to the player.
    Reactive<bool> IsUnlock{false};
    // A phase's build timer has ended.
    Command<> BuildSeaportCompleteCommand;
    // A phase build has started.
    Command<> BuildSeaportCommand;
    // A phase has been completed.
    Command<> BuildSeaportFinishCommand;
    // A port-order batch has finished.
    Command<> BuildPortOrderCompleteCommand;
    // A port-order batch has started.
    Command<> BuildPortOrderCommand;
    // The chosen port order was claimed or cancelled.
    Command<> BuildPortOrderFinishCommand;
    Command<> BuildPortOrderCancel;
    // A port-order batch was shortened.
    Command<> SkipSeaportOrderTime;
    // A port order was chosen.
    Command<> AcceptOrder;
    // A build order has been delivered and claimed.
    Command<> CompleteOrderToBuildSeaportCommand;

private:
    friend class Quillon::Single<SeaportService>;
    SeaportService() = default;

    static void Save();
    void AddToStorage(int& current, int capacity, int n);
    void OnCooldownTick();
    void RestartCooldown(float seconds);
    void CheckPhaseBuild();
    void CheckPortOrderBatch();
    void CollectSeaportVehicle();
    void CollectFirstCard();

    Subscription _cooldownNewOrder;
    Subscription _autoBuildTrigger;
    Subscription _interval;
    Subscription _updateCooldownTimeDisposable;
    Subscription _intervalCheckExpire;
    // What the build-timer interval runs; empty while no build timer runs.
    std::function<void()> checkInterval;
};
