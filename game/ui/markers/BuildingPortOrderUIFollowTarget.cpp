#include "game/ui/markers/BuildingPortOrderUIFollowTarget.h"

#include "engine/animation/Tweens.h"
#include "game/model/UserData.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/markers/MarkerData.h"

#include <algorithm>

REGISTER_COMPONENT(BuildingPortOrderUIFollowTarget)

void BuildingPortOrderUIFollowTarget::Init(const InitData& data) {
    if (_canvas) _canvas->Alpha = 1;
    SetTarget(Markers::TargetOf(data));
    _action = Markers::ActionAt(data, 1);
    if (_button) _button->OnClick.Subscribe(*this, [this] { OnClick(); });
    if (Container) Container->SetActive(enableContainer);
    const Quillon::SeaportData& seaport = *Quillon::UserData::SeaportData.Value();
    if (seaport.OrderIndex >= 0 && seaport.OrderIndex < static_cast<int>(seaport.Orders.size()))
        _portOrder = seaport.Orders[seaport.OrderIndex];
    _dirty = true;
    SeaportService::Instance().CooldownBuildTime.Subscribe(*this, [this](int cooldown) {
        _cooldown = cooldown;
        build100 = cooldown <= 0;
        UpdateProcessBuilding(cooldown);
    });
    if (BuildingTxt) BuildingTxt->Value = build100 ? "Build" : "Building";
    Every(0.5f, [this] { Tick(); });
}

void BuildingPortOrderUIFollowTarget::Tick() {
    if (!BuildingTxt) return;
    BuildingTxt->Value = build100 ? std::string("Build") : Markers::NextDots("Building", dot);
}

// Where the order will stand once the running batch ends, as the batch's countdown runs down. A wait not set yet
// (-1) counts as none.
void BuildingPortOrderUIFollowTarget::UpdateProcessBuilding(int cooldown) {
    _dirty = false;
    if (!_portOrder || _portOrder->BuildTime <= 0) return;
    const double done = std::max(0, _portOrder->WaitToBuildTime) + _portOrder->BuiltTime - cooldown;
    // A clock set back leaves more to wait than the batch takes: the share stays between none and all of it.
    const double x = std::clamp(done / _portOrder->BuildTime, 0.0, 1.0);
    if (PercentTxt) PercentTxt->Value = std::to_string(static_cast<int>(x * 100)) + "%";
    if (_progress) _progress->Value = static_cast<float>(x);
}

void BuildingPortOrderUIFollowTarget::SetDirty() {
    _dirty = true;
    UpdateProcessBuilding(_cooldown);
}

void BuildingPortOrderUIFollowTarget::Disappear(float delay) {
    if (!_canvas) return;
    auto fade = Tweens::MakeSequence();
    fade->AppendInterval(delay);
    fade->Append(Tweens::Fade(*_canvas, 0, 0.2f));
}

void BuildingPortOrderUIFollowTarget::OnClick() { Markers::Call(_action); }
