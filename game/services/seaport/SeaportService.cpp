/*
 * Runs the seaport from its phased construction to the repeating round of port orders, with its
 * lasting state in UserData::SeaportData. During construction a cooldown creates a delivery order,
 * its completion allows a build, and the collected build opens the next phase. Afterwards up to
 * three offers are drawn, one is chosen, built in batches of stages paid from the storage, then
 * claimed or cancelled. Builds store a start time and are measured against the clock. One
 * half-second check, held in checkInterval, serves either the construction or the chosen order,
 * and Init subscribes it to the command that skips execute.
 */
#include "game/services/seaport/SeaportService.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/data/ConfigChest.h"
#include "game/model/UserData.h"
#include "game/services/WorldPort.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/VehicleService.h"
#include "game/services/progression/TrackingManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/services/rewards/RewardService.h"
#include "game/services/seaport/PortOrderService.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

using namespace Quillon;

namespace {
using PortOrderPtr = SeaportService::PortOrderPtr;
using Step = TutorialStep;

SeaportData& Data() { return *UserData::SeaportData.Value(); }

// Null for an index outside the table, as when the last phase is done and CurrentPhaseToUnlock
// equals the number of rows.
const ConfigSeaportUnlockData* PhaseRow(int index) {
    const auto& rows = ConfigSeaportUnlock::Instance().dataArray();
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(index)];
}

int PhaseCount() { return static_cast<int>(ConfigSeaportUnlock::Instance().dataArray().size()); }

ConfigSeaportFlashData FlashRow() {
    const auto& rows = ConfigSeaportFlash::Instance().dataArray();
    return rows.empty() ? ConfigSeaportFlashData{} : rows.front();
}

// A stage's number is its position in this list, so the order of a card's rows is the order in
// which its stages are built.
std::vector<ConfigPortOrderStageData> Stages(const std::string& cardId) {
    return ConfigPortOrderStage::Instance().Query([&](const auto& row) { return row.PortOrderID == cardId; });
}

std::vector<ConfigAvatarData> Customers() {
    return ConfigAvatar::Instance().Query([](const auto& row) { return row.AvatarType == AvatarType::OrderBlueprint; });
}

template <class T>
T PickOne(const std::vector<T>& items) {
    // The list must not be empty. Range's upper bound is used as exclusive, so three items give
    // index 0, 1 or 2.
    return items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))];
}

struct Customer {
    std::string id;
    std::string chat;
    std::string chatReject;
};

// Picks the lines once, so an offer keeps the same chat for as long as it exists. An avatar
// without lines leaves the text empty.
Customer Speak(const ConfigAvatarData& avatar) {
    Customer customer{avatar.ID, {}, {}};
    if (!avatar.Chat.empty()) customer.chat = PickOne(avatar.Chat);
    if (!avatar.ChatReject.empty()) customer.chatReject = PickOne(avatar.ChatReject);
    return customer;
}

// Looks at open orders as well as those in delivery, so that no second order of a kind is made
// while one is under way in either list.
bool HasOrderOfKind(OrderBy kind) {
    const auto& orders = *UserData::OrderData.Value();
    auto ofKind = [kind](const auto& order) { return order && order->OrderType == kind; };
    return std::any_of(orders.OrdersInDelivery.begin(), orders.OrdersInDelivery.end(), ofKind) ||
           std::any_of(orders.Orders.begin(), orders.Orders.end(), ofKind);
}

// A step that was triggered before is not queued again, so callers may pass here repeatedly.
void QueueStep(Step step) {
    auto& tutorial = TutorialManager::Instance();
    if (!tutorial.IsTriggeredTutorial(step)) tutorial.AddTutorial(step);
}

void CompleteIfCurrent(Step step) {
    auto& tutorial = TutorialManager::Instance();
    if (tutorial.CurrentStep() == step) tutorial.CompleteCurrentTutorial();
}

void Run(const std::function<void()>& callback) {
    // The copy keeps the callable alive while it runs: a check may set checkInterval, the very
    // function passed in by Init's subscription, to null.
    auto copy = callback;
    if (copy) copy();
}

// Whole seconds from now until the end, truncated toward zero as the timers show them.
int64_t SecondsLeft(int64_t endTicks) { return (endTicks - Time::NowLocalTicks()) / ticks::PerSecond; }

// An overdue end gives a negative count, which becomes 0; a count too large for int stops at its
// maximum.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// The product, food and water that stages take.
struct Stock {
    int product = 0;
    int food = 0;
    int water = 0;

    void Add(const ConfigPortOrderStageData& stage) {
        product += stage.RequireProduct;
        food += stage.RequireFood;
        water += stage.RequireWater;
    }
    // All three resources must suffice; an exactly equal amount is enough.
    bool CoveredBy(const SeaportData& data) const {
        return data.CurrentProduct >= product && data.CurrentFood >= food && data.CurrentWater >= water;
    }
};

// Stages from `from` on, each joined while the storage still covers the sum; never the last stage, which is always a
// batch of its own. Returns the stage count reached.
int JoinCovered(const std::vector<ConfigPortOrderStageData>& stages, int from, Stock& sums, const SeaportData& data) {
    int last = static_cast<int>(stages.size()) - 1;
    int next = from;
    // For stages needing 10, 20, 30 and 5 product and a storage of 35, a start at stage 1 with 10
    // already in sums joins stage 1 (30 in all), stops at stage 2 (60) and returns 2. A start at
    // or past the last stage returns unchanged, which callers read as nothing joined.
    while (next < last) {
        Stock wider = sums;
        wider.Add(stages[static_cast<size_t>(next)]);
        if (!wider.CoveredBy(data)) break;
        sums = wider;
        ++next;
    }
    return next;
}

// The loading time of stages [from, to): the last stage takes a tenth of the order's time, the others share the rest
// by their product and food. Single precision, as the design sheets were tuned with it.
int BatchSeconds(const PortOrder& order, const std::vector<ConfigPortOrderStageData>& stages, int from, int to) {
    if (to >= static_cast<int>(stages.size()))
        return static_cast<int>(std::ceil(0.1f * static_cast<float>(order.BuildTime)));
    Stock sums;
    for (int stage = from; stage < to; ++stage)
        sums.Add(stages[static_cast<size_t>(stage)]);
    // Water does not count toward the time. With BuildTime 600, a whole of 100 and a batch of 25,
    // the result is 0.9 * 600 * 25 / 100 = 135 seconds; the last stage alone would take 60.
    int whole = order.RequireProduct + order.RequireFood;
    // Avoids a division by zero; such a batch ends at its first check.
    if (whole <= 0) return 0;
    float seconds = 0.9f * static_cast<float>(order.BuildTime) * static_cast<float>(sums.product + sums.food) /
                    static_cast<float>(whole);
    return static_cast<int>(std::ceil(seconds));
}
} // namespace

void SeaportService::Save() { UserData::SeaportData.Raise(); }

// ---- Set-up and timers --------------------------------------------------------------------------------------------

void SeaportService::Init() {
    // Releasing everything first lets Init run again without leaving a second set of timers and
    // subscriptions.
    Clear();
    auto& data = Data();
    // A complete seaport without a storage-fill order needs the timer even when the cooldown has
    // run out: its first tick then goes straight to CheckFillFullStorage.
    if (data.CooldownTimeToCreateOrder > 0 || (data.BuildSeaportComplete && !HasOrderOfKind(OrderBy::BuildPortOrder)))
        RegisterCooldown();
    // A complete seaport always has offers; a save whose offers were all dropped gets a new set.
    if (data.BuildSeaportComplete && data.Orders.empty()) CreateNewPortOrders();
    CheckAutoBuild();
    // A build whose end passed while the game was closed is finished by the first check, inside
    // this call.
    CheckInterval();
    // A skip executes this command to have the remaining time worked out at once instead of at the
    // next half-second tick.
    _updateCooldownTimeDisposable = UpdateCooldownTimeCommand.Subscribe([this] { Run(checkInterval); });
    IsUnlock.Set(data.UnlockToPhaseId > 0);
    CheckExpireExpressOrder();
}

void SeaportService::Clear() {
    _cooldownNewOrder.Release();
    _autoBuildTrigger.Release();
    _updateCooldownTimeDisposable.Release();
    _intervalCheckExpire.Release();
    _interval.Release();
    checkInterval = nullptr;
}

void SeaportService::RegisterCooldown() {
    _cooldownNewOrder.Release();
    // The timers run on the scene's; with no scene, none runs.
    if (!Scene::HasCurrent()) return;
    _cooldownNewOrder = Scene::Current().Timers().Every(1, [this] { OnCooldownTick(); });
}

void SeaportService::OnCooldownTick() {
    auto& data = Data();
    // A cooldown of 2.5 goes 1.5, 0.5, -0.5 and ends on the third tick. It counts ticks, not clock
    // time, so unlike the builds it stands still while no timer runs.
    data.CooldownTimeToCreateOrder -= 1;
    Save();
    if (data.CooldownTimeToCreateOrder > 0) return;
    _cooldownNewOrder.Release();
    if (data.BuildSeaportComplete)
        CheckFillFullStorage();
    else
        CheckBuildSeaport();
}

void SeaportService::RestartCooldown(float seconds) {
    // The new value must be set before the timer is registered, because each tick counts down from
    // what is stored.
    Data().CooldownTimeToCreateOrder = seconds;
    Save();
    RegisterCooldown();
}

void SeaportService::CheckInterval() {
    _interval.Release();
    checkInterval = nullptr;
    const auto& data = Data();
    std::function<void()> check;
    // An index below zero means that no order is chosen; only then can the construction be what is
    // timed.
    if (data.OrderIndex < 0) {
        bool building = data.UnlockToPhaseId > 0 && !data.BuildSeaportComplete && !data.TriggerBuildComplete &&
                        data.TriggerBuildTime > 0;
        if (building) check = [this] { CheckPhaseBuild(); };
    } else if (auto order = ChosenPortOrder(); order && !order->BuildComplete && order->TriggerBuildTime > 0) {
        check = [this] { CheckPortOrderBatch(); };
    }
    if (!check) return;
    // Kept besides the timer so that Init's subscription can run the same check on demand.
    checkInterval = check;
    // Installed before the first check, which may end the build and release it.
    if (Scene::HasCurrent()) _interval = Scene::Current().Timers().Every(0.5f, check);
    check();
}

// ---- Construction -------------------------------------------------------------------------------------------------

void SeaportService::CheckUnlock() {
    auto& data = Data();
    if (data.BuildSeaportComplete) {
        // Gives the vehicle to a save whose seaport is complete but which does not own it yet.
        CollectSeaportVehicle();
        return;
    }
    // CurrentPhaseToUnlock counts the finished phases and so is also the index of the next row,
    // while the row's ID counts from 1: with none finished, row 0 with ID 1 is opened.
    const auto* row = PhaseRow(data.CurrentPhaseToUnlock);
    if (!row) return;
    const auto& maps = UserData::MapData.Value()->Owner;
    bool reached =
        std::any_of(maps.begin(), maps.end(), [&](const auto& map) { return map.second.MapId == row->UnlockAtMap; });
    if (!reached) return;
    if (!row->DependencyMachineID.empty()) {
        const auto& machines = UserData::MachineData.Value()->Owner;
        if (std::find(machines.begin(), machines.end(), row->DependencyMachineID) == machines.end()) return;
    }
    data.UnlockToPhaseId = row->ID;
    Save();
    IsUnlock.Set(true);
    if (data.UnlockToPhaseId == 1) QueueStep(Step::SeaportIntroduce1);
    if (data.UnlockToPhaseId == 2) QueueStep(Step::SeaportAcceptSecondOrder1);
    // One second means that the very first tick asks for the delivery order.
    if (CanCreateOrderToBuildSeaport()) RestartCooldown(1);
}

bool SeaportService::CanCreateOrderToBuildSeaport() const {
    const auto& data = Data();
    // NextCurrentPhaseToUnlock counts completed delivery orders. At 0 phases and 0 orders an order
    // is due; completing it gives 0 and 1, which blocks another and lets CanBuildSeaport hold;
    // finishing the build gives 1 and 1, and the next order is due.
    return data.UnlockToPhaseId > 0 && !data.BuildSeaportComplete && data.CooldownTimeToCreateOrder <= 0 &&
           data.TriggerBuildTime <= 0 && data.CurrentPhaseToUnlock >= data.NextCurrentPhaseToUnlock &&
           !HasOrderOfKind(OrderBy::BuildSeaport);
}

void SeaportService::CheckBuildSeaport() {
    // Tested again here, since the state may have changed while the cooldown ran.
    if (!CanCreateOrderToBuildSeaport()) return;
    const auto* row = PhaseRow(Data().CurrentPhaseToUnlock);
    if (row) OrderService::Instance().CreateOrderToBuildSeaport(row->BuildRequirement);
}

void SeaportService::CompleteOrderToBuildSeaport() {
    auto& data = Data();
    // These compare the count before it is raised: 0 is the first delivery order, 1 the second.
    if (data.NextCurrentPhaseToUnlock == 0) QueueStep(Step::SeaportCompleteFirstOrder1);
    if (data.NextCurrentPhaseToUnlock == 1) QueueStep(Step::SeaportCompleteSecondOrder1);
    data.NextCurrentPhaseToUnlock += 1;
    Save();
    CompleteOrderToBuildSeaportCommand.Execute();
}

void SeaportService::ClearOrder() {
    const auto& data = Data();
    // A replacement is wanted only while it has a use: a complete seaport must have room for at
    // least one product, and one under construction must still lack the current phase's delivery.
    bool wanted = data.BuildSeaportComplete ? data.MaxProduct() - data.CurrentProduct >= 1
                                            : data.NextCurrentPhaseToUnlock <= data.CurrentPhaseToUnlock;
    if (wanted) RestartCooldown(CooldownTimeToGetNewOrder);
}

bool SeaportService::CanBuildSeaport() const {
    const auto& data = Data();
    // The start time doubles as the mark of a running build. It stays set after the timer ends,
    // until the phase is collected, so the same phase cannot be started twice.
    return data.UnlockToPhaseId > 0 && !data.BuildSeaportComplete && data.TriggerBuildTime <= 0 &&
           data.CurrentPhaseToUnlock < data.NextCurrentPhaseToUnlock;
}

void SeaportService::BuildSeaport(const ConfigSeaportUnlockData&, const std::function<void()>& onComplete) {
    if (!CanBuildSeaport()) return;
    Data().TriggerBuildTime = Time::NowLocalTicks();
    Save();
    // Starts the half-second check, which CheckInterval installs only once TriggerBuildTime is
    // set.
    CheckInterval();
    Run(onComplete);
    BuildSeaportCommand.Execute();
    // The step that points at the seaport's marker is over once the build starts, however the seaport was opened:
    // the marker is gone now.
    CompleteIfCurrent(Step::SeaportCompleteFirstOrder1);
    CompleteIfCurrent(Step::SeaportCompleteSecondOrder1);
    CompleteIfCurrent(Step::SeaportCompleteFirstOrder2);
    CompleteIfCurrent(Step::SeaportCompleteSecondOrder2);
}

void SeaportService::CheckPhaseBuild() {
    auto& data = Data();
    const auto* row = PhaseRow(data.CurrentPhaseToUnlock);
    // No row means nothing to time, so the check removes itself instead of running on without
    // effect.
    if (!row) {
        _interval.Release();
        checkInterval = nullptr;
        return;
    }
    // With a BuildTime of 60 and a start 45.5 seconds ago, 14 is shown. The fraction is cut off,
    // so the build counts as ended once less than a full second is left.
    int64_t remaining = SecondsLeft(data.TriggerBuildTime + row->BuildTime * ticks::PerSecond);
    CooldownBuildTime.Set(ClampToInt(remaining));
    if (remaining > 0) return;
    // Not saved here: after a restart the check finds the same end again.
    data.TriggerBuildComplete = true;
    _interval.Release();
    checkInterval = nullptr;
    BuildSeaportCompleteCommand.Execute();
    if (data.CurrentPhaseToUnlock == 0)
        QueueStep(Step::SeaportCompleteFirstBuild1);
    else if (data.CurrentPhaseToUnlock == 1)
        QueueStep(Step::SeaportCompleteSecondBuild1);
    else
        QueueStep(Step::SeaportAcceptSecondOrder1);
}

bool SeaportService::IsBuildSeaportComplete() const {
    const auto& data = Data();
    // Holds between the end of the timer and the player's collecting of the phase through
    // BuildSeaportComplete.
    return data.UnlockToPhaseId > 0 && !data.BuildSeaportComplete && data.TriggerBuildComplete;
}

void SeaportService::BuildSeaportComplete(const ConfigSeaportUnlockData& configSeaportUnlock,
                                          const std::function<void()>& onComplete) {
    auto& data = Data();
    if (data.UnlockToPhaseId == 0 || data.BuildSeaportComplete) return;
    // Once per phase, and only the one whose timer has ended: a second tap would count the phase twice and reset the
    // next phase's build.
    if (!data.TriggerBuildComplete || configSeaportUnlock.ID != data.CurrentPhaseToUnlock + 1) return;
    // Both marks are cleared before CheckUnlock runs below; a start time left over would keep
    // CanCreateOrderToBuildSeaport false for the next phase.
    data.TriggerBuildComplete = false;
    data.TriggerBuildTime = 0;
    data.CurrentPhaseToUnlock = configSeaportUnlock.ID;
    _interval.Release();
    checkInterval = nullptr;
    // With two phases, collecting phase 2 gives 2 + 1 > 2 and completes the seaport, while phase 1
    // gives 2 > 2 and goes on to the next.
    if (data.CurrentPhaseToUnlock + 1 > PhaseCount()) {
        data.BuildSeaportComplete = true;
        data.CooldownTimeToCreateOrder = CooldownTimeToGetNewOrder;
        Save();
        CollectSeaportVehicle();
        // The card has to come before CreateNewPortOrders, which draws offers from the owned cards
        // only.
        CollectFirstCard();
        RegisterCooldown();
        CreateNewPortOrders();
    } else {
        Save();
        // Opens the next phase at once if its map and machine are there already; otherwise a later
        // CheckUnlock does it.
        CheckUnlock();
    }
    Run(onComplete);
    CompleteIfCurrent(Step::SeaportCompleteFirstBuild2);
    if (TutorialManager::Instance().CurrentStep() == Step::SeaportCompleteSecondBuild2) {
        TutorialManager::Instance().CompleteCurrentTutorial();
        QueueStep(Step::SeaportPortOrder);
    }
    TrackingManager::Instance().Track(TrackingPlacement::Main, TrackingBehavior::BuildSeaportComplete);
    BuildSeaportFinishCommand.Execute();
}

void SeaportService::Skip5MinsWhenBuildSeaport(const std::function<void()>& onComplete) {
    auto& data = Data();
    if (!data.BuildSeaportComplete) {
        // Moving the start back brings the end nearer. With no build running the start is 0, and
        // the lower bound keeps it there, so no build appears to have begun. The half-second check
        // picks up the change.
        data.TriggerBuildTime = std::max<int64_t>(0, data.TriggerBuildTime - 300 * ticks::PerSecond);
        Save();
    }
    Run(onComplete);
}

void SeaportService::SkipByTimeTravel(int skipMinutes) {
    // Serves both kinds of build: a running phase has its start moved back, while a batch of the
    // chosen order collects bonus seconds.
    auto& data = Data();
    if (!data.BuildSeaportComplete) {
        data.TriggerBuildTime = std::max<int64_t>(0, data.TriggerBuildTime - skipMinutes * ticks::PerMinute);
        Save();
    }
    auto order = ChosenPortOrder();
    // Without a waiting batch there is nothing to shorten, and bonus seconds stored now would
    // count toward a later one.
    if (!order || order->WaitToBuildTime <= 0) return;
    // The bonus is kept in seconds: 30 minutes add 1800.
    order->BonusTimeBySkipAds += static_cast<int64_t>(skipMinutes) * 60;
    Save();
    // Must follow the new bonus, since it runs the check that may end the batch right here.
    UpdateCooldownTimeCommand.Execute();
    SkipSeaportOrderTime.Execute();
}

void SeaportService::CompleteBuildSeaport() {
    auto& data = Data();
    // Any value above zero is needed here, as GetCurrentState tests it before completion and would
    // otherwise answer None.
    data.UnlockToPhaseId = 2;
    data.TriggerBuildComplete = false;
    data.TriggerBuildTime = 0;
    data.BuildSeaportComplete = true;
    data.CooldownTimeToCreateOrder = 2;
    // Offers and choice are dropped together, because OrderIndex points into this list.
    data.Orders.clear();
    data.OrderIndex = -1;
    CollectSeaportVehicle();
    CollectFirstCard();
    Save();
    CreateNewPortOrders();
}

void SeaportService::CollectSeaportVehicle() {
    if (!UserData::VehicleData.Value()->Owner.contains(SeaportVehicleId))
        VehicleService::Instance().Collect(SeaportVehicleId);
}

// The first table row is the starting card. Collect itself does nothing when the card is owned
// already or cannot be collected.
void SeaportService::CollectFirstCard() {
    const auto& cards = ConfigPortOrder::Instance().dataArray();
    if (!cards.empty()) PortOrderService::Instance().Collect(cards.front(), [] {});
}

// ---- Storage ------------------------------------------------------------------------------------------------------

void SeaportService::AddToStorage(int& current, int capacity, int n) {
    // A full storage changes nothing and sends no command, so a running batch is not asked to
    // extend either.
    if (current >= capacity) return;
    // At 95 of 100, adding 10 gives 100 and the other 5 are dropped.
    current = std::min(capacity, current + n);
    Save();
    // Comes last because the automatic build may answer it by taking from this same counter.
    UpdateResourceInStorageCommand.Execute();
}

void SeaportService::UpdateProductInSeaportStorage(int n) {
    AddToStorage(Data().CurrentProduct, Data().MaxProduct(), n);
    const auto& queue = UserData::OrderData.Value()->OrdersInDelivery;
    auto fill = std::find_if(queue.begin(), queue.end(), [](const auto& order) {
        return order && order->OrderType == OrderBy::BuildPortOrder && order->IsProcessing && order->ProductOrderData;
    });
    if (fill == queue.end()) return;
    // The pointer is copied out so that the rest does not depend on the iterator once listeners or
    // CompleteOrder change the queue.
    auto order = *fill;
    // The order counts the whole n, whatever part of it the storage had room for.
    order->ProductOrderData->Quantity += n;
    UserData::OrderData.Raise();
    if (order->ProductOrderData->Quantity >= order->ProductOrderData->MaxQuantity)
        OrderService::Instance().CompleteOrder(order);
}

void SeaportService::UpdateFoodInSeaportStorage(int n) { AddToStorage(Data().CurrentFood, Data().MaxFood(), n); }

void SeaportService::UpdateWaterInSeaportStorage(int n) { AddToStorage(Data().CurrentWater, Data().MaxWater(), n); }

void SeaportService::CheckFillFullStorage() {
    const auto& data = Data();
    int room = data.MaxProduct() - data.CurrentProduct;
    // The cooldown ends without knowing whether an order is still useful, so every condition is
    // tested here: completion, cooldown, room, and no fill order under way.
    if (!data.BuildSeaportComplete || data.CooldownTimeToCreateOrder > 0 || room <= 0 ||
        HasOrderOfKind(OrderBy::BuildPortOrder))
        return;
    // Between two maps there is no warehouse, and so no goods.
    auto goods = WorldPort::Get().JuiceWarehouseProducts();
    ProductType type = ProductType::Product_3;
    // Finds the highest type among the goods, with Product_3 as the lowest result even when there
    // are none.
    for (const auto& product : goods)
        type = std::max(type, product.Type);
    int count = static_cast<int>(
        std::count_if(goods.begin(), goods.end(), [type](const auto& product) { return product.Type == type; }));
    // Four goods of the chosen type and room for three ask for three. With no goods of that type
    // the count is 0, and the lower bound still asks for one.
    OrderService::Instance().CreateOrderToForSeaportStorage(std::max(1, std::min(count, room)), type);
}

// ---- Port orders: drawing and choosing ----------------------------------------------------------------------------

void SeaportService::CreateNewPortOrders() {
    auto& data = Data();
    CooldownBuildTime.Set(0);
    _intervalCheckExpire.Release();
    // With -1 ChosenPortOrder returns null, so an earlier order still held by a screen can no
    // longer be built, claimed or cancelled.
    data.OrderIndex = -1;
    data.Orders.clear();
    // Rolled once per draw and cleared after the first offer, so at most one offer is express and
    // it sits in slot 0.
    bool express = Random::Value() <= FlashRow().Chance;
    const auto customers = Customers();
    auto pool = customers;
    for (int index = 0; index < 3 && !customers.empty(); ++index) {
        auto at = static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())));
        Customer customer = Speak(pool[at]);
        // Taking the customer out keeps the three offers from showing the same one twice; the pool
        // is refilled only when there are fewer customers than offers.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        if (pool.empty()) pool = customers;
        auto order = CreatePortOrder(express, index, customer.id, customer.chat, customer.chatReject);
        // Without an owned card there is nothing to draw from.
        if (!order) break;
        data.Orders.push_back(std::move(order));
        express = false;
    }
    Save();
}

PortOrderPtr SeaportService::CreatePortOrder(bool express, int index, std::string npcId, std::string chat,
                                             std::string chatReject) {
    const auto& cards = UserData::PortOrderData.Value()->PortOrders();
    if (cards.size() == 0) return nullptr;
    // Every owned card is equally likely, and the same card may be drawn for several offers.
    auto pick = std::next(cards.begin(), Random::Range(0, static_cast<int>(cards.size())));
    const UserPortOrder& card = *pick->second;
    // Each owned card must have a row in the table, as at() has no fallback.
    const ConfigPortOrderData& row = ConfigPortOrder::Instance().Index().at(card.ID());
    const ConfigSeaportFlashData flash = FlashRow();

    auto order = std::make_shared<PortOrder>();
    order->NPCId = std::move(npcId);
    order->Chat = std::move(chat);
    order->ChatReject = std::move(chatReject);
    order->PortOrderID = card.ID();
    // Level, needs, time and rewards are copied from the card now, so a later upgrade does not
    // change an offer already made.
    order->Level = card.Level();
    order->Index = index;
    order->RequireProduct = card.RequireProduct();
    order->RequireFood = card.RequireFood();
    order->RequireWater = card.RequireWater();
    order->BuildTime = card.LoadTime();
    if (express) {
        order->LimitTimeToComplete = row.ExpressOrderTimeLimit;
        order->LimitTimeToChoose = flash.PendingTime;
        // A creation time above zero is what marks an offer as express; CheckExpireExpressOrder
        // looks for it.
        order->TriggerCreateTime = Time::NowLocalTicks();
    }

    float c = express ? flash.Multiplier : 1.0f;
    auto reward = [&](RewardType type, double value) -> RewardOrderData& {
        RewardOrderData& added = order->Rewards.emplace_back();
        added.RewardType = type;
        added.Value = value;
        // Value already contains this factor; Multiple stores it beside the amount.
        added.Multiple = c;
        return added;
    };
    reward(RewardType::Gold, card.GoldMultiplier() * static_cast<float>(card.RewardGold()) * c);
    const auto& coin = card.RewardCoin();
    // Two numbers give a random factor between them, a single one is used as it is, and an empty
    // list gives 0 coins.
    float r = coin.size() >= 2 ? Random::Range(coin[0], coin[1]) : (coin.empty() ? 0.0f : coin[0]);
    // An income of 600 a minute is 10 a second; with r 2, TimeTravel 30 and the other factors 1,
    // the reward is 600 coins.
    reward(RewardType::Coin, CoinManager::Instance().IncomePerMin() / 60 * static_cast<double>(r) * card.TimeTravel() *
                                 static_cast<double>(card.CoinMultiplier()) * static_cast<double>(c));
    reward(RewardType::Exp, c * static_cast<float>(card.RewardExp()));
    if (row.RewardGemChance > 0 && row.RewardGem.size() >= 2) {
        // The 1 is added because the upper bound is exclusive: 1 and 3 in the table give 1, 2 or 3
        // gems. The chance is only stored with the reward, not rolled here.
        int gems = Random::Range(row.RewardGem[0], row.RewardGem[1] + 1);
        reward(RewardType::Gem, c * static_cast<float>(gems)).Chance = row.RewardGemChance;
    }
    return order;
}

void SeaportService::CreateNewPortOrderWhenExpressOrderExpireChooseTime(const std::function<void()>& onComplete) {
    auto& data = Data();
    // Slot 0 is replaced only while it is an offer, never the chosen order.
    if (data.OrderIndex == 0) return;
    const auto customers = Customers();
    if (customers.empty()) return;
    // Customers not shown in any current offer are preferred. The one being replaced still counts
    // as shown, so the new offer brings another face if there is one.
    std::vector<ConfigAvatarData> free;
    for (const auto& avatar : customers) {
        bool serving = std::any_of(data.Orders.begin(), data.Orders.end(),
                                   [&](const auto& order) { return order && order->NPCId == avatar.ID; });
        if (!serving) free.push_back(avatar);
    }
    // With every customer already in use, the first is taken again rather than leaving the slot
    // unchanged.
    if (free.empty()) free.push_back(customers.front());
    Customer customer = Speak(PickOne(free));
    bool express = Random::Value() <= FlashRow().Chance;
    auto order = CreatePortOrder(express, 0, customer.id, customer.chat, customer.chatReject);
    if (!order) return;
    if (data.Orders.empty())
        data.Orders.push_back(std::move(order));
    else
        data.Orders.front() = std::move(order);
    Save();
    Run(onComplete);
}

bool SeaportService::HasPortOrderToChoose() const {
    const auto& data = Data();
    return data.BuildSeaportComplete && data.OrderIndex == -1 && !data.Orders.empty();
}

void SeaportService::SelectPortOrder(const PortOrderPtr& portOrder) {
    auto& data = Data();
    // An order from an earlier draw, held by a screen, is no longer on offer.
    auto slot = std::find(data.Orders.begin(), data.Orders.end(), portOrder);
    if (!portOrder || slot == data.Orders.end()) return;
    // The index is taken from the list itself, not from the order's own Index field.
    data.OrderIndex = static_cast<int>(std::distance(data.Orders.begin(), slot));
    // An express order's time limit runs from this moment, so it must be set before the expiry
    // timer starts.
    portOrder->TriggerChooseTime = Time::NowLocalTicks();
    Save();
    CheckExpireExpressOrder();
    AcceptOrder.Execute();
}

void SeaportService::RefreshPortOrder() {
    ClearSubscribe();
    CreateNewPortOrders();
}

PortOrderPtr SeaportService::ChosenPortOrder() const {
    const auto& data = Data();
    // A saved index beyond the list is treated as no choice.
    if (data.OrderIndex < 0 || data.OrderIndex >= static_cast<int>(data.Orders.size())) return nullptr;
    return data.Orders[static_cast<size_t>(data.OrderIndex)];
}

// ---- Port orders: building ----------------------------------------------------------------------------------------

int SeaportService::StageCount(const PortOrder& portOrder) {
    return static_cast<int>(Stages(portOrder.PortOrderID).size());
}

PortOrderBatch SeaportService::GetRequireResouceBuildStage(const PortOrderPtr& portOrder) const {
    if (!portOrder) return {};
    const auto stages = Stages(portOrder->PortOrderID);
    int first = portOrder->CurrentStage;
    // Nothing is left to build: the next stage stays where it is.
    if (first < 0 || first >= static_cast<int>(stages.size())) return {0, 0, 0, 0, first};
    Stock sums;
    // The next stage is counted whether or not the storage covers it, so that a caller can show
    // what is missing; BuildPortOrder and CanBuildPortOrder do their own test.
    sums.Add(stages[static_cast<size_t>(first)]);
    // If the next stage is the last one, the search starts past it and returns the stage count,
    // which gives it a batch of its own and its fixed tenth of the time.
    int next = JoinCovered(stages, first + 1, sums, Data());
    return {sums.product, sums.food, sums.water, BatchSeconds(*portOrder, stages, first, next), next};
}

bool SeaportService::CanBuildPortOrder() const {
    const auto& data = Data();
    auto order = ChosenPortOrder();
    if (!data.BuildSeaportComplete || !order || order->TriggerBuildTime > 0) return false;
    if (order->CurrentStage >= StageCount(*order)) return false;
    PortOrderBatch batch = GetRequireResouceBuildStage(order);
    return batch.NextStage > order->CurrentStage && data.CurrentProduct >= batch.Product &&
           data.CurrentFood >= batch.Food && data.CurrentWater >= batch.Water;
}

void SeaportService::BuildPortOrder(const PortOrderPtr& portOrder, bool autoBuild,
                                    const std::function<void()>& onComplete) {
    auto& data = Data();
    if (!portOrder || portOrder != ChosenPortOrder()) return;
    // A finished batch is followed by another only on the player's call, not by goods arriving.
    if (autoBuild && portOrder->BuildComplete) return;
    const auto stages = Stages(portOrder->PortOrderID);
    const int count = static_cast<int>(stages.size());
    if (portOrder->CurrentStage >= count) return;

    Stock take;
    int next = 0;
    if (portOrder->TriggerBuildTime > 0) {
        // A batch runs and is paid for: only the stages after it join, while the storage covers them.
        next = JoinCovered(stages, portOrder->NextStage, take, data);
        if (next <= portOrder->NextStage) return;
        // The time is worked out anew for the whole span from CurrentStage, while the start stays
        // as it was, so the time already elapsed counts toward the longer batch.
        portOrder->WaitToBuildTime = BatchSeconds(*portOrder, stages, portOrder->CurrentStage, next);
    } else {
        // An automatic call may extend a batch but not start one.
        if (autoBuild) return;
        PortOrderBatch batch = GetRequireResouceBuildStage(portOrder);
        take = {batch.Product, batch.Food, batch.Water};
        next = batch.NextStage;
        // Nothing has been changed up to this point, so a storage that falls short leaves order
        // and stock as they were.
        if (next <= portOrder->CurrentStage || !take.CoveredBy(data)) return;
        portOrder->WaitToBuildTime = batch.Seconds;
        portOrder->TriggerBuildTime = Time::NowLocalTicks();
    }
    portOrder->BuildComplete = false;
    // The same amounts are added to the order and taken from the storage below; the two must stay
    // equal.
    portOrder->CurrentProduct += take.product;
    portOrder->CurrentFood += take.food;
    portOrder->CurrentWater += take.water;
    portOrder->NextStage = next;
    data.CurrentProduct -= take.product;
    data.CurrentFood -= take.food;
    data.CurrentWater -= take.water;
    // The storage has room again: a storage-fill order follows.
    if (data.CooldownTimeToCreateOrder <= 0) {
        RestartCooldown(CooldownTimeToGetNewOrder);
    } else {
        Save();
    }
    // An automatic call comes from the subscription itself, which still stands, so only a manual
    // call installs it.
    if (!autoBuild) CheckAutoBuild();
    Run(onComplete);
    // Replaces the check, since a new or extended batch has a different end.
    CheckInterval();
    BuildPortOrderCommand.Execute();
}

void SeaportService::CheckAutoBuild() {
    _autoBuildTrigger.Release();
    auto order = ChosenPortOrder();
    if (!order || order->TriggerBuildTime <= 0) return;
    // The order is captured, and BuildPortOrder compares it with the chosen one, so a late call
    // for a replaced order does nothing.
    _autoBuildTrigger = UpdateResourceInStorageCommand.Subscribe([this, order] { BuildPortOrder(order, true, {}); });
}

void SeaportService::CheckPortOrderBatch() {
    auto order = ChosenPortOrder();
    if (!order) {
        _interval.Release();
        checkInterval = nullptr;
        return;
    }
    // Skipped seconds come off the waiting time: 900 to wait with a bonus of 300 ends 600 seconds
    // after the start.
    int64_t end = order->TriggerBuildTime + (order->WaitToBuildTime - order->BonusTimeBySkipAds) * ticks::PerSecond;
    int64_t remaining = SecondsLeft(end);
    CooldownBuildTime.Set(ClampToInt(remaining));
    if (remaining > 0) return;
    order->BuildComplete = true;
    order->TriggerBuildTime = 0;
    // The bonus belongs to this batch alone; left in place it would shorten the next one.
    order->BonusTimeBySkipAds = 0;
    order->CurrentStage = order->NextStage;
    // Adds the batch's planned time, skipped seconds included, and has to come before
    // WaitToBuildTime is cleared.
    order->BuiltTime += order->WaitToBuildTime;
    order->WaitToBuildTime = 0;
    // With four stages, a batch ending at NextStage 3 leaves the last one to build; the batch that
    // reaches 4 completes the order.
    if (order->CurrentStage >= StageCount(*order)) order->Completed = true;
    Save();
    _interval.Release();
    checkInterval = nullptr;
    // Goods arriving from now on must not start anything until the player begins the next batch.
    _autoBuildTrigger.Release();
    BuildPortOrderCompleteCommand.Execute();
}

bool SeaportService::IsBuildPortOrderComplete() const {
    auto order = ChosenPortOrder();
    // True only when all stages are done, which is what a claim needs.
    return Data().BuildSeaportComplete && order && order->Completed;
}

bool SeaportService::IsBuildStatePortOrderComplete() const {
    auto order = ChosenPortOrder();
    // True after any finished batch, also when further stages are left, and false again once the
    // next one starts.
    return Data().BuildSeaportComplete && order && order->BuildComplete;
}

// ---- Port orders: skips, claim, cancel ----------------------------------------------------------------------------

namespace {
bool BatchRuns(const PortOrderPtr& order) { return order && order->TriggerBuildTime > 0 && !order->BuildComplete; }
} // namespace

void SeaportService::SkipByAds(const PortOrderPtr& portOrder) {
    if (!BatchRuns(portOrder)) return;
    portOrder->BonusTimeBySkipAds += 300;
    Save();
    UpdateCooldownTimeCommand.Execute();
    SkipSeaportOrderTime.Execute();
}

void SeaportService::SkipByGem(const PortOrderPtr& portOrder, int gem) {
    if (!BatchRuns(portOrder) || UserData::Gem.Value() < gem) return;
    // A bonus equal to the whole wait puts the end at the start time, so the check run by the
    // command below finds nothing left and ends the batch.
    portOrder->BonusTimeBySkipAds = portOrder->WaitToBuildTime;
    // Paid before that command runs, so listeners to the finished batch see the reduced balance.
    UserData::Gem.Set(UserData::Gem.Value() - gem);
    UserData::Gem.Raise();
    Save();
    UpdateCooldownTimeCommand.Execute();
    SkipSeaportOrderTime.Execute();
}

void SeaportService::ClaimPortOrderOrder(const PortOrderPtr& portOrder) {
    // Only the chosen, finished order pays, and only once: a screen may still hold it after the claim.
    if (!portOrder || portOrder != ChosenPortOrder() || !portOrder->Completed) return;
    ClearSubscribe();
    Data().BuildPortOrderCompleted += 1;
    Save();
    TrackingManager::Instance().Track(TrackingPlacement::Main, TrackingBehavior::CompleteWorkshopOrder);
    // A copy, so the payout does not depend on the order object while other services react to it.
    auto rewards = portOrder->Rewards;
    RewardService::Instance().Collect(rewards);
    // Drawn after the payout; it also resets the choice, which makes a second claim of this order
    // fail the test above.
    CreateNewPortOrders();
    BuildPortOrderFinishCommand.Execute();
}

void SeaportService::CancelPortOrder(const PortOrderPtr& portOrder, const std::function<void()>& onComplete) {
    if (!portOrder || portOrder != ChosenPortOrder()) return;
    ClearSubscribe();
    // The order is simply dropped: the goods already loaded are not put back and no reward is
    // paid.
    CreateNewPortOrders();
    Run(onComplete);
    BuildPortOrderFinishCommand.Execute();
    BuildPortOrderCancel.Execute();
}

void SeaportService::ClearSubscribe() {
    // Ends only what belongs to the chosen order. The storage cooldown and the subscription for
    // skips go on, unlike in Clear.
    _intervalCheckExpire.Release();
    _autoBuildTrigger.Release();
    _interval.Release();
    checkInterval = nullptr;
}

void SeaportService::CheckExpireExpressOrder() {
    _intervalCheckExpire.Release();
    const auto& data = Data();
    // The limit matters only after a choice; while the offers are still open, no timer is needed.
    if (data.OrderIndex < 0) return;
    auto express = std::find_if(data.Orders.begin(), data.Orders.end(),
                                [](const auto& order) { return order && order->TriggerCreateTime > 0; });
    // An offer marked as expired earlier, even before a restart, gets no second timer.
    if (express == data.Orders.end() || (*express)->IsExpired || !Scene::HasCurrent()) return;
    PortOrderPtr order = *express;
    _intervalCheckExpire = Scene::Current().Timers().Every(0.5f, [this, order] {
        // The limit counts from TriggerChooseTime, not from when the offer was made: at 600
        // seconds, an order chosen 100 seconds ago shows 500.
        int64_t remaining = SecondsLeft(order->TriggerChooseTime + order->LimitTimeToComplete * ticks::PerSecond);
        CooldownExpireTime.Set(ClampToInt(remaining));
        if (remaining > 0) return;
        _intervalCheckExpire.Release();
        order->IsExpired = true;
        Save();
    });
}

// ---- Queries ------------------------------------------------------------------------------------------------------

SeaportService::SeaportState SeaportService::GetCurrentState() const {
    const auto& data = Data();
    if (data.UnlockToPhaseId <= 0) return SeaportState::None;
    if (data.BuildSeaportComplete) return SeaportState::Complete;
    // The start time remains after the timer ends, so the state stays Building until the finished
    // phase is collected.
    if (data.TriggerBuildTime <= 0) return SeaportState::ReadyToBuild;
    return SeaportState::Building;
}

void SeaportService::SaveSeaportMissionComplete(int missionID) {
    auto& missions = Data().MissionsCompleted;
    // Each mission is stored once. PortOrderService::IsAvailable searches this list for the
    // mission a card depends on.
    if (std::find(missions.begin(), missions.end(), missionID) != missions.end()) return;
    missions.push_back(missionID);
    Save();
}
