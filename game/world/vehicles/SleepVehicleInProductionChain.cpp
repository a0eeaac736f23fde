/*
 * Adds a working-time clock and an awake or asleep sub-state on top of the base vehicle's own
 * states. The clock runs in UpdateLogic; once it is finished, CanGetProduct refuses new loads, and
 * Sleep takes effect when the vehicle is back in the waiting state. Wakeup, reached by a tap, the
 * marker or a manager update, returns to Awake, which refills the clock. SetSubState is the one
 * place where the sub-state changes, so the clock and the animation follow it.
 */
#include "game/world/vehicles/SleepVehicleInProductionChain.h"

#include "engine/base/Assets.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/model/UserVehicle.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/AnimParam.h"
#include "game/world/MainGameDefine.h"
#include "game/world/components/UIFollowTarget.h"
#include "game/world/map/Map.h"

using namespace Quillon;

REGISTER_COMPONENT(SleepVehicleInProductionChain)

namespace {
// Without order data the count is 0, which reads as no order accepted yet.
int AcceptedOrders() {
    auto orders = UserData::OrderData.Value();
    return orders ? orders->AcceptOrderCount : 0;
}
} // namespace

void SleepVehicleInProductionChain::Init(const InitData& data) {
    VehicleInProductionChain::Init(data);
    ShowMaterial(_awakeMat);
    _awakeDuration = _vehicleData.AwakeTime;
    _awakeTime.Restart(_awakeDuration);
    // The duration has to be set by now, since entering Awake restarts the clock with it. On a
    // repeated Init while awake this call returns early, and the restart above does the refill.
    SetSubState(SUB_STATE::Awake);
    // The order barrow has nothing to tire of until the map's first order.
    if (_id == MainGameDefine::VEHICLE_RECEIVE_ORDER) _activeLogicSleep = AcceptedOrders() > 0;
    MakeMarker();
    ShowMarker(_activeLogicSleep);
}

void SleepVehicleInProductionChain::MakeMarker() {
    Node* container = _map ? _map->UIContainer() : nullptr;
    // With no container or no marker asset the vehicle still sleeps and wakes, and a tap on the
    // vehicle itself remains.
    if (!container || !Assets::Find(MainGameDefine::SLEEP_UI_FOLLOW_TARGET, {".xml"})) return;
    _sleepUIFollowTarget = Instantiate(MainGameDefine::SLEEP_UI_FOLLOW_TARGET, container);
    auto* marker = _sleepUIFollowTarget ? _sleepUIFollowTarget->GetComponent<UIFollowTarget>() : nullptr;
    if (!marker) return;
    const glm::vec3 offset = _id == MainGameDefine::RAW_GRAPE_WAPON ? MainGameDefine::SLEEP_UI_OFFSET_RAW_GRAPE_WAPON
                                                                    : MainGameDefine::SLEEP_UI_OFFSET_DEFAULT;
    marker->_offset = offset;
    // The handler is held by the marker, so it keeps a Ref and tests it instead of capturing a
    // bare this.
    std::function<void()> onClick = [self = Ref<SleepVehicleInProductionChain>(this)] {
        if (self) self->Click();
    };
    marker->Init({Ref<Node>(GetNode()), onClick, offset});
}

void SleepVehicleInProductionChain::ShowMarker(bool show) {
    if (_sleepUIFollowTarget) _sleepUIFollowTarget->SetActive(show);
}

void SleepVehicleInProductionChain::OnDestroyed() {
    TriggerWakeUpCommand.Clear();
    SleepCommand.Clear();
    // The marker hangs under the map's UI container, not under this node, so it has to be
    // destroyed here.
    if (_sleepUIFollowTarget) GetScene().Destroy(_sleepUIFollowTarget.Get());
    VehicleInProductionChain::OnDestroyed();
}

// Every frame

void SleepVehicleInProductionChain::UpdateLogic(float deltaTime) {
    VehicleInProductionChain::UpdateLogic(deltaTime);
    // Returning here also skips the clock, so no working time is used up before the first order.
    // Once on, the flag is not cleared here, even if the count falls back to 0.
    if (!_activeLogicSleep) {
        if (AcceptedOrders() == 0) return;
        _activeLogicSleep = true;
        ShowMarker(true);
    }
    if (CanSleep()) Sleep();
    _awakeTime.Update(deltaTime);
}

void SleepVehicleInProductionChain::StateWaiting(Phase phase) {
    if (phase == Phase::Update) {
        // Asleep, the base's waiting update is held back, so the vehicle starts nothing; the other
        // phases still reach the base.
        if (IsSleeping()) return;
        if (CanSleep()) {
            Sleep();
            return;
        }
    }
    VehicleInProductionChain::StateWaiting(phase);
}

// A tired driver finishes his load but starts no new one.
bool SleepVehicleInProductionChain::CanGetProduct() {
    if (AwakeTimeRunOut()) return false;
    return VehicleInProductionChain::CanGetProduct();
}

// Sleeping and waking

bool SleepVehicleInProductionChain::CanSleep() const {
    // A finished clock is not enough: a vehicle still on its round is in another state, and one
    // already asleep must not fall asleep again.
    return _activeLogicSleep && _awakeTime.isFinished() && State() == STATE::Wating && _subState == SUB_STATE::Awake;
}

bool SleepVehicleInProductionChain::IsAutomated() const {
    // No user vehicle or no manager card counts as not automated.
    auto card = _userVehicle ? _userVehicle->OwnedNpcManager() : nullptr;
    return card && NPCManagerService::Instance().IsAutomationOn(card->ConfigNPCManagerID());
}

void SleepVehicleInProductionChain::Sleep() {
    if (!CanSleep()) return;
    // Automation renews the working time in place of sleeping; the sub-state stays Awake, and
    // SleepCommand is not fired.
    if (IsAutomated()) {
        _awakeTime.Restart(_awakeDuration);
        return;
    }
    SetSubState(SUB_STATE::Sleep);
    if (_sleepVFX) _sleepVFX->Play();
    if (_sleepSFX) _sleepSFX->Play();
    ShowMaterial(_sleepMat);
    SleepCommand.Execute(true);
}

void SleepVehicleInProductionChain::Wakeup() {
    if (!IsSleeping()) return;
    SetSubState(SUB_STATE::Awake);
    if (_sleepVFX) _sleepVFX->Stop(true);
    if (_sleepSFX) _sleepSFX->Stop();
    ShowMaterial(_awakeMat);
    SleepCommand.Execute(false);
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.CurrentStep() == TutorialStep::WakeDriverFirst2) tutorial.CompleteCurrentTutorial();
}

void SleepVehicleInProductionChain::SetSubState(SUB_STATE state) {
    // Without this guard, setting Awake on a vehicle already awake would refill its clock and fire
    // the idle trigger again.
    if (_subState == state) return;
    _subState = state;
    if (state == SUB_STATE::Awake) {
        _awakeTime.Restart(_awakeDuration);
        SetTrigger(AnimParam::Idle);
    } else if (state == SUB_STATE::Sleep) {
        SetTrigger(AnimParam::Sleep);
    }
}

void SleepVehicleInProductionChain::ShowMaterial(const std::string& name) {
    if (!_renderer || name.empty()) return;
    _renderer->SetMaterial(MaterialLibrary::Get(name));
}

void SleepVehicleInProductionChain::Click() {
    // For this id the click only raises the command and changes nothing on this wagon; waking is
    // left to whoever listens.
    if (_id == MainGameDefine::RAW_GRAPE_WAPON) {
        TriggerWakeUpCommand.Execute(_id);
        return;
    }
    Wakeup();
}

void SleepVehicleInProductionChain::OnManagerUpdate() {
    VehicleInProductionChain::OnManagerUpdate();
    // Automation switched on while the driver sleeps wakes him at this update, without a tap.
    if (IsSleeping() && IsAutomated()) Wakeup();
}

// Taps

bool SleepVehicleInProductionChain::CanClick() {
    // During this tutorial step the tap is let through even when the base would refuse it.
    return VehicleInProductionChain::CanClick() ||
           TutorialManager::Instance().CurrentStep() == TutorialStep::WakeDriverFirst2;
}

void SleepVehicleInProductionChain::OnClick(const MapInputEvent& evt) {
    if (IsSleeping()) {
        Click();
        return;
    }
    VehicleInProductionChain::OnClick(evt);
}

// A wagon saved with its time already run out falls asleep in its first frame at home.
void SleepVehicleInProductionChain::CheckLoadSaveData() {
    VehicleInProductionChain::CheckLoadSaveData();
    auto snapshot = UserData::InGameData.Value();
    if (!snapshot) return;
    auto entry = snapshot->RawGrapeWapons.find(Map::SaveKey(_id, _index));
    // A wagon with no saved entry keeps the full working time from Init.
    if (entry == snapshot->RawGrapeWapons.end()) return;
    const float remaining = entry->second;
    // With a duration of 60, a saved 20 gives an elapse of 40. A saved 0 gives 61, a second past
    // the end, so the clock does not rest exactly on its limit.
    _awakeTime.elapse = remaining > 0 ? _awakeTime.duration - remaining : _awakeTime.duration - remaining + 1;
}
