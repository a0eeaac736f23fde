/*
 * Runs the tutorial from a saved record holding one current step, a queue of waiting steps and a
 * separate list of non-blocking ones. AddTutorial queues a step, CheckStartWaitingTutorial takes
 * the front one when none is current, and StartTutorial either passes over a step whose goal is
 * already met or makes it current and shows it, at once or after a delay. CompleteCurrentTutorial
 * records the step and goes straight on to its NextStep. Changes are announced through Save, whose
 * listeners may call back in and move the step on. The block flags, the blocker and the delay
 * timer live only in the object, so after a restart a chain is taken up again from its StartStep.
 */
#include "game/services/progression/TutorialManager.h"

#include "engine/scene/Scene.h"
#include "game/common/DebugLog.h"
#include "game/data/ConfigHarvester.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigVehicle.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/UserData.h"
#include "game/services/PlatformPort.h"
#include "game/services/ScreenPort.h"
#include "game/services/WorldPort.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/MapService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"

#include <algorithm>
#include <optional>
#include <string>

using namespace Quillon;

namespace {
using Step = TutorialStep;

// The tutorial's seaport and factory steps, which saves from before the seaport pass at once.
constexpr int FirstSeaportStep = static_cast<int>(Step::SeaportIntroduce1);
// The loops below walk the steps as integers up to this one, so a step numbered higher would be
// left out of them.
constexpr int LastStep = static_cast<int>(Step::UpgradeFactoryFinal);
// The factory steps point at the second map's unlock; a player already past it would be stuck on them.
constexpr int FactoryMapIndex = 2;
const std::string RawGrapeWagon = "RawGrapeWapon";
const std::string SeaportId = "Seaport";

// This is a reference into the shared record: a change is visible at once, but listeners hear of
// it only through Save.
TutorialData& Data() { return *UserData::TutorialData.Value(); }
void Save() { UserData::TutorialData.Raise(); }

// The row is returned as a copy, so it does not depend on the table while listeners run. An empty
// result means the step has no row, and such a step is neither queued nor taken from the queue.
std::optional<ConfigTutorialData> RowOf(Step step) {
    const auto& rows = ConfigTutorial::Instance().Index();
    auto it = rows.find(step);
    if (it == rows.end()) return std::nullopt;
    return it->second;
}

bool Has(const std::vector<Step>& steps, Step step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// The lessons speak of the first or second entry of a table, so reordering a table's rows changes
// what they point at. A table that is too short gives an empty result.
template <class Table>
std::optional<typename Table::RowType> RowAt(size_t index) {
    const auto& rows = Table::Instance().dataArray();
    if (index >= rows.size()) return std::nullopt;
    return rows[index];
}

// Tops the coins up to what the step's action costs.
void EnsureCoins(double need) {
    auto& coins = CoinManager::Instance();
    // Only the gap is added: a need of 150 with 40 coins in hand adds 110, and with 200 in hand
    // adds nothing.
    if (need > coins.TotalCoin()) coins.AddIncome(need - coins.TotalCoin(), true);
}

void Focus(const std::string& id) { WorldPort::Get().Focus(id, false, true); }

// Whether the order for the phase is on its way, delivered, or behind the seaport already.
bool BuildOrderTaken(const SeaportData& seaport, int phase) {
    // For phase 0, a NextCurrentPhaseToUnlock of 1 or more means its order has been dealt with.
    if (seaport.BuildSeaportComplete || seaport.NextCurrentPhaseToUnlock > phase) return true;
    const auto& orders = *UserData::OrderData.Value();
    // An order is matched by kind alone, and empty entries are skipped.
    auto build = [](const auto& order) { return order && order->OrderType == OrderBy::BuildSeaport; };
    return std::any_of(orders.OrdersInDelivery.begin(), orders.OrdersInDelivery.end(), build) ||
           std::any_of(orders.OrdersCompleted.begin(), orders.OrdersCompleted.end(), build);
}

// A phase's build that has not ended, as when the clock was set back after it did: its steps wait, and the seaport
// brings them again when the build ends.
bool HoldUntilBuilt(const SeaportData& seaport, int phase) {
    if (seaport.CurrentPhaseToUnlock != phase || seaport.TriggerBuildComplete || seaport.TriggerBuildTime <= 0)
        return false;
    // With no current step the queue can go on with other lessons meanwhile. Nothing is added to
    // Completed, so the held steps still count as not passed.
    Data().CurrentStep = Step::None;
    Save();
    return true;
}

int UpgradeLevel(const std::string& machineId) {
    const auto& levels = UserData::MachineData.Value()->OwnerLevel;
    auto it = levels.find(machineId);
    // A machine with no saved entry counts as level 0, below the level the caller asks for.
    return it == levels.end() ? 0 : it->second.first;
}
} // namespace

// ---- Start-up -----------------------------------------------------------------------------------------------------

void TutorialManager::Init() {
    // Until the introduction is queued, running or passed there is nothing to repair, so a new
    // player gets just this step.
    if (!IsTriggeredTutorial(Step::Introduce)) {
        AddTutorial(Step::Introduce);
        return;
    }
    auto& data = Data();
    // The driver steps are queued afresh instead of resumed. CurrentStep has to be cleared first,
    // because CheckStartWaitingTutorial leaves the queue alone while a step is current.
    if (data.CurrentStep == Step::WakeDriverFirst1 || data.CurrentStep == Step::WakeDriverFirst2) {
        data.CurrentStep = Step::None;
        // A save stopped at the second driver step already lists the first as completed; erasing
        // it makes IsPassTutorial answer no until it has been played again.
        std::erase(data.Completed, Step::WakeDriverFirst1);
        AddTutorial(Step::WakeDriverFirst1);
    } else if (data.CurrentStep == Step::WakeDriverSecond1) {
        data.CurrentStep = Step::None;
        AddTutorial(Step::WakeDriverSecond1);
    }
}

void TutorialManager::CheckAutoPassTutorialSeaportAndUpgradeFactory() {
    auto& data = Data();
    // A save that has an install version, or no completed step at all, keeps the steps and plays
    // them in the normal way.
    if (!UserData::InstallVersion.Value().value_or("").empty() || data.Completed.empty()) return;
    for (int step = FirstSeaportStep; step <= LastStep; ++step)
        data.Completed.push_back(static_cast<Step>(step));
    Save();
}

void TutorialManager::CheckStartWaitingTutorial() {
    auto& data = Data();
    // The first call after start-up only resumes what the save left running. With no current step
    // it merely uses up the flag, and the queue waits for the next call.
    if (_firstCheck) {
        _firstCheck = false;
        auto row = RowOf(data.CurrentStep);
        if (data.CurrentStep == Step::None || !row) return;
        // A chain is replayed from its StartStep, since a middle step may rely on a screen that an
        // earlier one opened. Where StartStep has no row, the saved step itself is started.
        StartTutorial(RowOf(row->StartStep) ? row->StartStep : data.CurrentStep);
        return;
    }
    if (data.CurrentStep != Step::None || data.WaitingSteps.empty()) return;
    Step next = data.WaitingSteps.front();
    // Removed before it starts, so a step that StartTutorial passes over does not return on the
    // next call. One call takes one step from the queue.
    data.WaitingSteps.erase(data.WaitingSteps.begin());
    Save();
    if (next != Step::None && RowOf(next)) StartTutorial(next);
}

// ---- The queue ----------------------------------------------------------------------------------------------------

bool TutorialManager::IsTriggeredTutorial(Step step) const {
    if (IsPassTutorial(step)) return true;
    auto row = RowOf(step);
    if (!row) return false;
    const auto& data = *UserData::TutorialData.Value();
    // A non-blocking step never becomes current through the queue, so its own list is the only
    // place to look.
    if (row->IsNonBlockingTutorial) return Has(data.NonBlockingSteps, step);
    return data.CurrentStep == step || Has(data.WaitingSteps, step);
}

void TutorialManager::AddTutorial(Step step) {
    auto row = RowOf(step);
    if (!row) {
        DebugLog::LogError("AddTutorial: no row for step " + std::to_string(static_cast<int>(step)));
        return;
    }
    auto& data = Data();
    if (row->IsNonBlockingTutorial) {
        data.NonBlockingSteps.push_back(step);
    } else {
        data.WaitingSteps.push_back(step);
        // The lowest number goes first, and the stable sort keeps equal ones in order of arrival:
        // adding a 2 to waiting steps of 2 and 5 gives old 2, new 2, 5. A running step is not
        // interrupted.
        auto priority = [](Step s) { return RowOf(s).value_or(ConfigTutorialData{}).Priority; };
        std::stable_sort(data.WaitingSteps.begin(), data.WaitingSteps.end(),
                         [&](Step a, Step b) { return priority(a) < priority(b); });
    }
    Save();
}

// ---- Starting -----------------------------------------------------------------------------------------------------

void TutorialManager::StartTutorial(Step step) {
    // A timer left from the previous step would otherwise show that step on top of this one.
    CancelDelay();
    // When this returns true the chain stops here: NextStep is not followed, and what comes later
    // has to arrive through the queue.
    if (CheckAlreadyCompleted(step)) return;
    auto row = RowOf(step).value_or(ConfigTutorialData{});
    Data().CurrentStep = step;
    Save();
    // Kept in members because input must already be blocked during the delay, and ShowStep may run
    // long after row is gone.
    _isBlockInteract = row.BlockInteract;
    _isBlockMoving = row.BlockMoving;
    _useRightNpc = row.UseRightNPC;
    WorldPort::Get().ForceResetCamera();
    IsActiveTutorial.Set(true);
    if (row.DelayTimeToStar <= 0) {
        ShowStep(step);
        return;
    }
    ScreenPort::Get().ShowTutorialBlocker();
    _blockerShown = true;
    // Until the timer fires, the step is current and saved but not on screen. Completing it in
    // that time goes through CancelDelay, so it is then never shown.
    _delayTimeDisposable = Scene::Current().Timers().After(row.DelayTimeToStar, [this, step] {
        _delayTimeDisposable.Release();
        CancelDelay();
        ShowStep(step);
    });
}

void TutorialManager::ShowStep(Step step) {
    ScreenPort::Get().ShowTutorial(_useRightNpc);
    HandleStartTutorial(step);
}

void TutorialManager::CancelDelay() {
    _delayTimeDisposable.Release();
    // The flag pairs each removal with one showing, so this can be called whether or not a delay
    // is pending.
    if (!_blockerShown) return;
    _blockerShown = false;
    ScreenPort::Get().RemoveTutorialBlocker();
}

// True tells StartTutorial to stop, because the steps were marked done or are held back. A step
// that opens a lesson usually answers for the whole lesson, so its later steps are marked with it.
bool TutorialManager::CheckAlreadyCompleted(Step step) {
    const auto& seaport = *UserData::SeaportData.Value();
    int phase = seaport.CurrentPhaseToUnlock;
    // Covers the stretch in which a build has begun or ended but the phase number has not moved on
    // yet.
    bool building = seaport.TriggerBuildComplete || seaport.TriggerBuildTime >= 1;
    auto firstMachine = RowAt<ConfigMachine>(0);
    auto secondMachine = RowAt<ConfigMachine>(1);
    switch (step) {
    case Step::HireWorker1: {
        auto harvester = RowAt<ConfigHarvester>(0);
        // The lesson hires up to three harvesters: with two the step still starts, with three all
        // its steps are passed.
        if (!harvester || NPCOfVineyardService::Instance().Number(harvester->ID_NPC) < 3) return false;
        MarkDone({Step::HireWorker1, Step::HireWorker2, Step::HireWorker3}, false);
        return true;
    }
    case Step::PurchaseVehicle1: {
        auto vehicle = RowAt<ConfigVehicleUpgrade>(0);
        if (!vehicle || VehicleService::Instance().NumVerhicle(vehicle->ID) < 1) return false;
        MarkDone({Step::PurchaseVehicle1, Step::PurchaseVehicle2}, false);
        return true;
    }
    case Step::UgpradeMachine1:
        // Level 10 is also where Track_UpgradeMachine completes UpgradeMachine3, so the two
        // numbers must stay equal.
        if (!firstMachine || UpgradeLevel(firstMachine->ID) < 10) return false;
        MarkDone({Step::UgpradeMachine1, Step::UpgradeMachine2, Step::UpgradeMachine3}, false);
        return true;
    case Step::BuildMachine1:
        if (!secondMachine || !MachineService::Instance().IsOwned(secondMachine->ID)) return false;
        MarkDone({Step::BuildMachine1, Step::BuildMachine2}, false);
        return true;
    case Step::HirePlanter1: {
        auto planter = RowAt<ConfigPlanter>(0);
        if (!planter || NPCOfVineyardService::Instance().Number(planter->ID_NPC) < 1) return false;
        MarkDone({Step::HirePlanter1, Step::HirePlanter2, Step::HirePlanter3}, false);
        return true;
    }
    // A planter hired from a screen opened during the step before: the next one may cost more than the lesson's
    // coins, and the lesson is learnt.
    case Step::HirePlanter2: {
        auto planter = RowAt<ConfigPlanter>(0);
        if (!planter || NPCOfVineyardService::Instance().Number(planter->ID_NPC) < 1) return false;
        MarkDone({Step::HirePlanter2, Step::HirePlanter3}, false);
        return true;
    }
    // The harbormaster's order may have been taken from the orders screen before these steps came round.
    case Step::SeaportAcceptFirstOrder1:
    case Step::SeaportAcceptFirstOrder2:
        if (!BuildOrderTaken(seaport, 0)) return false;
        MarkDone({Step::SeaportAcceptFirstOrder1, Step::SeaportAcceptFirstOrder2}, true);
        return true;
    case Step::SeaportAcceptSecondOrder1:
    case Step::SeaportAcceptSecondOrder2:
        if (!BuildOrderTaken(seaport, 1)) return false;
        MarkDone({Step::SeaportAcceptSecondOrder1, Step::SeaportAcceptSecondOrder2}, true);
        return true;
    case Step::SeaportCompleteFirstOrder1:
        // At phase 0 the first order counts as complete only once its build is under way; from
        // phase 1 on it is behind the player. Phase 0 without a build lets the step start.
        if (phase < 1 && !(phase == 0 && building)) return false;
        MarkDone({Step::SeaportCompleteFirstOrder1, Step::SeaportCompleteFirstOrder2}, true);
        return true;
    case Step::SeaportCompleteFirstBuild1:
        // This must come before the phase test: while the first build runs the phase is still 0,
        // and the step would start and announce a finished build.
        if (HoldUntilBuilt(seaport, 0)) return true;
        if (phase != 1) return false;
        MarkDone({Step::SeaportCompleteFirstBuild1, Step::SeaportCompleteFirstBuild2}, true);
        return true;
    case Step::SeaportCompleteSecondOrder1:
        if (phase < 2 && !(phase == 1 && building)) return false;
        MarkDone({Step::SeaportCompleteSecondOrder1, Step::SeaportCompleteSecondOrder2}, true);
        return true;
    case Step::SeaportCompleteSecondBuild1:
        if (HoldUntilBuilt(seaport, 1)) return true;
        if (phase != 2) return false;
        MarkDone({Step::SeaportCompleteSecondBuild1, Step::SeaportCompleteSecondBuild2}, true);
        return true;
    default:
        break;
    }
    // The factory steps have no case above and are handled as a range: on map index 2 or higher,
    // whichever of them is asked for, all seven are marked together.
    int index = static_cast<int>(step);
    if (index < static_cast<int>(Step::UpgradeFactoryIntroduce) || index > LastStep) return false;
    if (MapService::Instance().CurMapIndex() < FactoryMapIndex) return false;
    MarkDone({Step::UpgradeFactoryIntroduce, Step::UpgradeFactoryClickIcon, Step::UpgradeFactoryConvervation1,
              Step::UpgradeFactoryConvervation2, Step::UpgradeFactoryConvervation3, Step::UpgradeFactoryConvervation4,
              Step::UpgradeFactoryFinal},
             true);
    return true;
}

// With onlyNew, steps already completed are neither added nor logged a second time. The logged
// true sets a passed-over step apart from a played one, which is logged with false.
void TutorialManager::MarkDone(std::initializer_list<Step> steps, bool onlyNew) {
    auto& data = Data();
    for (Step step : steps) {
        if (onlyNew && Has(data.Completed, step)) continue;
        data.Completed.push_back(step);
        PlatformPort::Get().LogTutorial(static_cast<int>(step), true);
    }
    // Cleared and saved once after the loop, so listeners see the whole group done and never half
    // of it.
    data.CurrentStep = Step::None;
    Save();
}

// Makes the step's action possible before the player is asked for it: coins for the price, the
// camera on the target, or the screen the step speaks about.
void TutorialManager::HandleStartTutorial(Step step) {
    switch (step) {
    case Step::HireWorker1:
    case Step::HirePlanter1:
        EnsureCoins(step == Step::HireWorker1 ? 150 : 10);
        if (auto vineyard = RowAt<ConfigVineyard>(0)) Focus(vineyard->ID);
        break;
    case Step::PurchaseVehicle2:
        if (auto vehicle = RowAt<ConfigVehicleUpgrade>(0)) EnsureCoins(vehicle->PurchaseCostBase);
        break;
    case Step::UpgradeMachine3:
        EnsureCoins(100);
        break;
    case Step::BuildMachine2:
        if (auto machine = RowAt<ConfigMachine>(1)) EnsureCoins(static_cast<double>(machine->Coin));
        break;
    case Step::UpgradeMachine2:
        if (auto machine = RowAt<ConfigMachine>(0)) Focus(machine->ID);
        break;
    case Step::Manager1: {
        auto manager = RowAt<ConfigNPCManager>(0);
        if (!manager) break;
        auto& managers = NPCManagerService::Instance();
        // One is given only if the first manager is neither owned nor ready to unlock, so
        // replaying the step does not hand out more.
        if (!managers.IsOwned(manager->ID) && !managers.CanUnlock(manager->ID)) managers.Collect(manager->ID, 1);
        break;
    }
    case Step::WakeDriverFirst2:
        WorldPort::Get().ZoomCameraFocus();
        break;
    case Step::SeaportIntroduce3:
    case Step::SeaportCompleteFirstOrder1:
    case Step::SeaportCompleteFirstBuild1:
    case Step::SeaportCompleteSecondOrder1:
    case Step::SeaportCompleteSecondBuild1:
        Focus(SeaportId);
        break;
    case Step::UpgradeFactoryConvervation1:
        ScreenPort::Get().ShowFactoryInfo();
        break;
    case Step::UpgradeFactoryFinal:
        // An earlier step opens this screen; the test avoids opening it twice and brings it back
        // if it was closed in between.
        if (!ScreenPort::Get().IsFactoryInfoShown()) ScreenPort::Get().ShowFactoryInfo();
        break;
    default:
        break;
    }
}

// ---- Completing ---------------------------------------------------------------------------------------------------

void TutorialManager::CompleteCurrentTutorial() {
    // The blocks and the delay are lifted even when no step is current, so input is free again in
    // either case.
    _isBlockInteract = false;
    _isBlockMoving = false;
    CancelDelay();
    auto& data = Data();
    Step done = data.CurrentStep;
    if (done == Step::None) return;
    // A chain replayed from its StartStep passes steps that are already recorded, and these must
    // not be listed twice.
    if (!Has(data.Completed, done)) data.Completed.push_back(done);
    Step next = RowOf(done).value_or(ConfigTutorialData{}).NextStep;
    // The next step is in place before Save, so a listener that calls CheckStartWaitingTutorial
    // finds a current step and does not start one from the queue in between.
    data.CurrentStep = next;
    Save();
    // StartTutorial sets it back to true for a following step, so observers see an end and a new
    // start between two linked steps.
    IsActiveTutorial.Set(false);
    PlatformPort::Get().LogTutorial(static_cast<int>(done), false);
    HandleCompleteTutorial(done);
    if (next != Step::None && RowOf(next)) StartTutorial(next);
    // What ran above may have raised TutorialData again and moved the step on.
    if (UserData::TutorialData.Value()->CurrentStep == Step::None) ScreenPort::Get().CloseTutorial();
}

// The marker over the seaport is only one way in: a player who opens the seaport from the main screen, starts the
// build and so loses the marker must not be left on a step that waits for it.
void TutorialManager::OpenSeaport() {
    Step step = CurrentStep();
    // Once the seaport is built only SeaportPortOrder waits for it to be opened; before that, the
    // four order and build steps do. At other steps opening it changes nothing.
    bool waits = UserData::SeaportData.Value()->BuildSeaportComplete
                     ? step == Step::SeaportPortOrder
                     : step == Step::SeaportCompleteFirstOrder1 || step == Step::SeaportCompleteFirstBuild1 ||
                           step == Step::SeaportCompleteSecondOrder1 || step == Step::SeaportCompleteSecondBuild1;
    if (waits) CompleteCurrentTutorial();
}

void TutorialManager::KeepStepTargetInView() {
    // Needed only while the step blocks moving, when the player cannot bring the target back into
    // view.
    if (!_isBlockMoving) return;
    switch (CurrentStep()) {
    case Step::HireWorker1:
    case Step::HirePlanter1:
        if (auto vineyard = RowAt<ConfigVineyard>(0)) WorldPort::Get().Focus(vineyard->ID, false, false);
        break;
    case Step::UpgradeMachine2:
        if (auto machine = RowAt<ConfigMachine>(0)) WorldPort::Get().Focus(machine->ID, false, false);
        break;
    default:
        break;
    }
}

void TutorialManager::CompleteNonBlockingTutorial(Step step) {
    auto& data = Data();
    data.Completed.push_back(step);
    // CurrentStep and the block flags stay as they are, so this can happen in the middle of a
    // blocking step.
    std::erase(data.NonBlockingSteps, step);
    Save();
    HandleCompleteTutorial(step);
    PlatformPort::Get().LogTutorial(static_cast<int>(step), false);
}

void TutorialManager::HandleCompleteTutorial(Step step) {
    switch (step) {
    case Step::HireWorker2:
        // The harvester effect outlasts the step: IsActiveHavesterTutorialAttribute stays true
        // while this remaining time is above 0.
        Data().HireWorkerAttributeRemainingTime = 25;
        Save();
        break;
    case Step::HireWorker3:
    case Step::HirePlanter2:
        ScreenPort::Get().CloseVineyardInfo();
        break;
    case Step::PurchaseVehicle2: {
        // The new wagon jumps on along its path and the camera follows it; with none on the map the build screen
        // just closes.
        bool presented = WorldPort::Get().PresentVehicle(RawGrapeWagon, 0.6f, [] {
            Focus(RawGrapeWagon);
            ScreenPort::Get().CloseStructure();
        });
        if (!presented) ScreenPort::Get().CloseStructure();
        break;
    }
    default:
        break;
    }
    // Sent for every completed step, including those without a case, and after the step's own
    // effects have been started.
    CompleteTutorialCommand.Execute(step);
}

// ---- Reading ------------------------------------------------------------------------------------------------------

TutorialStep TutorialManager::CurrentStep() const { return UserData::TutorialData.Value()->CurrentStep; }

bool TutorialManager::IsPassTutorial(Step step) const { return Has(UserData::TutorialData.Value()->Completed, step); }

bool TutorialManager::IsPassAllTutorial() const {
    // Counts from Introduce, so None is not required. A single gap gives false.
    for (int step = static_cast<int>(Step::Introduce); step <= LastStep; ++step)
        if (!IsPassTutorial(static_cast<Step>(step))) return false;
    return true;
}

bool TutorialManager::IsActiveHavesterTutorialAttribute() const {
    const auto& data = *UserData::TutorialData.Value();
    return data.CurrentStep == Step::HireWorker1 || data.CurrentStep == Step::HireWorker2 ||
           data.HireWorkerAttributeRemainingTime > 0;
}

// ---- Maintenance --------------------------------------------------------------------------------------------------

void TutorialManager::CompleteSteps(int first, int last) {
    // Both ends are included and nothing is saved here; the callers save once they have finished
    // their other changes.
    auto& data = Data();
    for (int step = first; step <= last; ++step)
        if (!Has(data.Completed, static_cast<Step>(step))) data.Completed.push_back(static_cast<Step>(step));
}

void TutorialManager::CompleteAllTutorial() {
    CancelDelay();
    // The steps are only recorded: no completion command runs and nothing is logged for them.
    CompleteSteps(static_cast<int>(Step::None), LastStep);
    auto& data = Data();
    data.CurrentStep = Step::None;
    // StartTutorial does not look at Completed, so a step left waiting would still be played
    // although it is marked done.
    data.WaitingSteps.clear();
    data.NonBlockingSteps.clear();
    _isBlockInteract = false;
    _isBlockMoving = false;
    ScreenPort::Get().CloseTutorial();
    Save();
}

void TutorialManager::CompleteToTutorialSeaport() {
    CancelDelay();
    CompleteSteps(static_cast<int>(Step::None), static_cast<int>(Step::WakeDriverSecond1));
    // Together the two ranges leave open just the steps numbered between WakeDriverSecond1 and
    // UpgradeFactoryIntroduce, so the result depends on the order of the enum.
    CompleteSteps(static_cast<int>(Step::UpgradeFactoryIntroduce), LastStep);
    auto& data = Data();
    data.CurrentStep = Step::None;
    data.WaitingSteps.clear();
    data.NonBlockingSteps.clear();
    Save();
}
