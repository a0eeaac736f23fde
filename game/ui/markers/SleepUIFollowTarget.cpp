#include "game/ui/markers/SleepUIFollowTarget.h"

#include "engine/ui/Button.h"
#include "game/ui/markers/MarkerData.h"

#include <glm/vec3.hpp>

REGISTER_COMPONENT(SleepUIFollowTarget)

void SleepUIFollowTarget::Init(const InitData& data) {
    SetTarget(Markers::TargetOf(data));
    // Awake until told otherwise.
    ShowAsleep(false);
    if (MainObject::Arg<std::function<void()>>(data, 1))
        FollowVehicle(data);
    else
        FollowCountdown(data);
    if (auto* button = ComponentOf<::Button>(Button.Get())) button->OnClick.Subscribe(*this, [this] { OnClick(); });
}

void SleepUIFollowTarget::FollowVehicle(const InitData& data) {
    _onClick = Markers::ActionAt(data, 1);
    if (const auto* offset = MainObject::Arg<glm::vec3>(data, 2)) _offset = *offset;
    _vehicle = Ref<SleepVehicleInProductionChain>(ComponentOf<SleepVehicleInProductionChain>(Target()));
    if (!_vehicle) return;
    ShowAsleep(_vehicle->IsSleeping());
    _vehicle->SleepCommand.Subscribe(*this, [this](bool asleep) { ShowAsleep(asleep); });
    OnUpdate(0);
}

void SleepUIFollowTarget::FollowCountdown(const InitData& data) {
    if (auto* const* duration = MainObject::Arg<Reactive<float>*>(data, 2); duration && *duration) {
        (*duration)->Subscribe(*this, [this](float seconds) {
            _duration = seconds;
            SetRemaining(_remaining);
        });
    }
    if (auto* const* remaining = MainObject::Arg<Reactive<float>*>(data, 1); remaining && *remaining)
        (*remaining)->Subscribe(*this, [this](float seconds) { SetRemaining(seconds); });
    if (auto* const* sleep = MainObject::Arg<Command<bool>*>(data, 3); sleep && *sleep)
        (*sleep)->Subscribe(*this, [this](bool asleep) { ShowAsleep(asleep); });
    _onClick = Markers::ActionAt(data, 4);
    if (const auto* offset = MainObject::Arg<glm::vec3>(data, 5)) _offset = *offset;
}

// The vehicle's working time runs on in its own tick; the ring reads it once a frame.
void SleepUIFollowTarget::OnUpdate(float /*dt*/) {
    if (!_vehicle) return;
    _duration = _vehicle->AwakeDuration();
    SetRemaining(_vehicle->RemainTimeToSleep());
    if (Container) Container->SetActive(!CoveredByAnotherCopy());
}

void SleepUIFollowTarget::SetRemaining(float seconds) {
    _remaining = seconds;
    // A working time of nothing shows an empty ring rather than no ring at all.
    if (Process) Process->FillAmount = _duration > 0 ? seconds / _duration : 0;
}

void SleepUIFollowTarget::ShowAsleep(bool asleep) {
    if (Button) Button->SetActive(asleep);
    if (ProcessContainer) ProcessContainer->SetActive(!asleep);
}

void SleepUIFollowTarget::OnClick() { Markers::Call(_onClick); }

// Copies of one vehicle park side by side and wake together, so while more than one sleeps the button of the first
// stands for them all.
bool SleepUIFollowTarget::CoveredByAnotherCopy() const {
    if (!IsAsleepShown() || !GetNode().Parent()) return false;
    for (Node* sibling : GetNode().Parent()->Children()) {
        if (sibling == &GetNode()) return false;
        auto* other = sibling->GetComponent<SleepUIFollowTarget>();
        if (other && other->_vehicle && other->IsAsleepShown() && other->_vehicle->ID() == _vehicle->ID()) return true;
    }
    return false;
}
