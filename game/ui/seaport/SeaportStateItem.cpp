/*
 * Draws one build phase from the saved seaport record and keeps it current through subscriptions.
 * Init stores the callbacks and the phase row, subscribes to the countdown and to claimed orders,
 * then calls Reload, which picks the state to show; for the current phase it goes on to follow the
 * order being delivered. The order and the build countdown share one progress bar and text, so
 * whichever writes last is what is seen.
 */
#include "game/ui/seaport/SeaportStateItem.h"

#include "framework/core/TextFormat.h"
#include "game/common/GameUtilities.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"
#include "game/model/MachineData.h"
#include "game/model/MapData.h"
#include "game/model/OrderData.h"
#include "game/model/SeaportData.h"
#include "game/model/UserData.h"
#include "game/services/orders/OrderService.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/seaport/SeaportParts.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(SeaportStateItem)

using namespace Quillon;
using namespace SeaportParts;

namespace {
const SeaportData& Seaport() { return *UserData::SeaportData.Value(); }
} // namespace

void SeaportStateItem::OnCreated() {
    // The buttons are bound to the methods, which read the callbacks at click time, so Init may
    // set them later or replace them.
    if (BuildBtn) BuildBtn->OnClick.Subscribe(*this, [this] { OnClickBuild(); });
    if (BuildCompleteBtn) BuildCompleteBtn->OnClick.Subscribe(*this, [this] { OnClickBuildComplete(); });
    if (SkipBtn) SkipBtn->OnClick.Subscribe(*this, [this] { OnClickSkip5Mins(); });
}

void SeaportStateItem::Init(const Quillon::ConfigSeaportUnlockData& configSeaportUnlockData, Callback callbackBuild,
                            Callback callbackBuildComplete, Callback callbackSkip5Mins) {
    _callbackBuild = std::move(callbackBuild);
    _callbackBuildComplete = std::move(callbackBuildComplete);
    _callbackSkip5Mins = std::move(callbackSkip5Mins);
    _configSeaportUnlockData = configSeaportUnlockData;
    SeaportService& seaport = SeaportService::Instance();
    seaport.CooldownBuildTime.Subscribe(*this, [this](int cooldown) { UpdateProcessBuilding(cooldown); });
    OrderService::Instance().ClaimOrderCommand.Subscribe(*this, [this](const std::shared_ptr<Order>& order) {
        if (order && order->OrderType == OrderBy::BuildSeaport) UpdateStatus();
    });
    Reload();
    // This has to follow Reload, which would otherwise overwrite the delivery's count with 0/need.
    if (IsCurrentPhase()) FollowOrderInDelivery();
}

bool SeaportStateItem::IsCurrentPhase() const {
    // CurrentPhaseToUnlock counts the phases already built: at 2, phases 1 and 2 are complete and
    // 3 is current.
    return _configSeaportUnlockData.ID == Seaport().CurrentPhaseToUnlock + 1;
}

// While the phase's order is on its way the row counts its deliveries.
void SeaportStateItem::FollowOrderInDelivery() {
    const auto& delivery = UserData::OrderData.Value()->OrdersInDelivery;
    auto found = std::find_if(delivery.begin(), delivery.end(), [](const std::shared_ptr<Order>& order) {
        return order && order->IsProcessing && order->OrderType == OrderBy::BuildSeaport;
    });
    if (found == delivery.end()) return;
    // The lambda is handed to the order's own UpdateProcess, so a strong pointer here could make
    // the order keep itself alive.
    std::weak_ptr<Order> watched = *found;
    auto show = [this, watched] {
        auto order = watched.lock();
        if (!order || !order->ProductOrderData) return;
        const int quantity = order->ProductOrderData->Quantity;
        const int max = order->ProductOrderData->MaxQuantity;
        // Quantity 3 of 12 gives "3/12" and 0.25; a maximum of 0 gives a share of 0 instead of a
        // division by zero.
        UpdateProcessOrder(std::to_string(quantity) + "/" + std::to_string(max),
                           max > 0 ? static_cast<float>(quantity) / static_cast<float>(max) : 0.0f);
    };
    show();
    (*found)->UpdateProcess->Subscribe(*this, show);
}

void SeaportStateItem::Reload() {
    const SeaportData& seaport = Seaport();
    const Quillon::ConfigSeaportUnlockData& row = _configSeaportUnlockData;
    ShowSeaportSprite(Icon, row.Icon);
    SetText(StateTitleTxt, row.Name);

    SetShown(CompletedGO, row.ID < seaport.CurrentPhaseToUnlock + 1);
    if (Shown(CompletedGO)) {
        SetShown(BuildGO, false);
        SetShown(BuildCompleteBtnGO, false);
        SetShown(UnlockRequireGO, false);
        return;
    }
    SetShown(BuildCompleteBtnGO, seaport.TriggerBuildComplete);
    if (Shown(BuildCompleteBtnGO)) {
        SetShown(BuildGO, false);
        SetShown(UnlockRequireGO, false);
    } else {
        // With UnlockToPhaseId at 3, phase 3 is open and phase 4 is locked.
        const bool locked = seaport.UnlockToPhaseId < row.ID;
        if (locked) WriteRequirement();
        SetShown(UnlockRequireGO, locked);
        SetShown(BuildGO, !locked && row.ID >= seaport.CurrentPhaseToUnlock + 1);
    }

    const bool building = seaport.TriggerBuildTime > 0;
    SetShown(RequireTxt, !building);
    SetShown(CooldownGO, building);
    SetShown(SkipBtnGO, building);
    // UpdateStatus must run before the test of BuildBtnGO below, which reads the visibility it
    // sets.
    UpdateStatus();

    // A live build button means the order is in, so a need of 5 shows 5/5 and a full bar;
    // otherwise it starts at 0/5. During a build neither is written, which leaves the bar to the
    // countdown.
    const std::string need = std::to_string(row.BuildRequirement);
    if (Shown(BuildBtnGO))
        UpdateProcessOrder(need + "/" + need, 1);
    else if (!building)
        UpdateProcessOrder("0/" + need, 0);
}

// The map comes first: a phase whose map is not reached names the map, whatever its machine.
void SeaportStateItem::WriteRequirement() {
    const Quillon::ConfigSeaportUnlockData& row = _configSeaportUnlockData;
    if (!MapReached(row.UnlockAtMap)) {
        SetText(UnlockRequireTxt, TextFormat::Format(DescriptionNeedToBuildMapToUnlock, MapName(row.UnlockAtMap)));
        return;
    }
    if (row.DependencyMachineID.empty()) return;
    const auto& owned = UserData::MachineData.Value()->Owner;
    if (std::find(owned.begin(), owned.end(), row.DependencyMachineID) != owned.end()) return;
    const auto& machines = ConfigMachine::Instance().Index();
    auto machine = machines.find(row.DependencyMachineID);
    SetText(UnlockRequireTxt,
            TextFormat::Format(DescriptionNeedToBuildMachineToUnlock,
                               machine == machines.end() ? row.DependencyMachineID : machine->second.MachineName));
}

void SeaportStateItem::UpdateStatus() {
    const SeaportData& seaport = Seaport();
    const bool idle = seaport.TriggerBuildTime <= 0;
    // At CurrentPhaseToUnlock 2 and NextCurrentPhaseToUnlock 3 the live button shows, at 3 and 3
    // the grey one; during a build both are hidden.
    SetShown(BuildBtnDisableGO, seaport.CurrentPhaseToUnlock >= seaport.NextCurrentPhaseToUnlock && idle);
    SetShown(BuildBtnGO, seaport.CurrentPhaseToUnlock < seaport.NextCurrentPhaseToUnlock && idle);
}

void SeaportStateItem::UpdateProcessOrder(const std::string& result, float percent) {
    SetText(RequireTxt, TextFormat::Format(DescriptionNeedToCompleteOrderToBuild, result));
    if (ProcessImg) ProcessImg->FillAmount = percent;
    SetText(ProcessTxt, TextFormat::Format("{0:F0}%", static_cast<double>(percent) * 100));
}

void SeaportStateItem::UpdateProcessBuilding(int cooldown) {
    SetText(CooldownTxt, GameUtilities::SecondToString_MinuteSecond(cooldown));
    const int buildTime = _configSeaportUnlockData.BuildTime;
    // The countdown text is already set; a phase without a build time stops here, as both lines
    // below divide by it.
    if (buildTime <= 0) return;
    if (ProcessImg) ProcessImg->FillAmount = static_cast<float>(buildTime - cooldown) / static_cast<float>(buildTime);
    // With 600 seconds to build and 150 left this is 450 * 100 / 600 = 75; whole-number division
    // drops any fraction.
    SetText(ProcessTxt, TextFormat::Format(DescriptionBuildingProcess, (buildTime - cooldown) * 100 / buildTime));
}

void SeaportStateItem::Invoke(const Callback& callback) {
    // The copy keeps the function alive while it runs, even if it calls Init and replaces the
    // member; an empty callback does nothing.
    if (auto copy = callback) copy(*this);
}

void SeaportStateItem::OnClickBuild() { Invoke(_callbackBuild); }
void SeaportStateItem::OnClickBuildComplete() { Invoke(_callbackBuildComplete); }
void SeaportStateItem::OnClickSkip5Mins() { Invoke(_callbackSkip5Mins); }
