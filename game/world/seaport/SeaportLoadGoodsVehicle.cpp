/*
 * Drives the goods wagon along one route, forwards for Move and reversed for Back. Both go through
 * StartTrip, which sets the state, animation and wheels and hands the points to MoveableObject.
 * Arrival passes through Stop before the caller's callback, and WagonReset abandons a trip and
 * puts the wagon back at the first point.
 */
#include "game/world/seaport/SeaportLoadGoodsVehicle.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/AnimParam.h"
#include "game/world/seaport/SeaportRoute.h"

#include <utility>

REGISTER_COMPONENT(SeaportLoadGoodsVehicle)

void SeaportLoadGoodsVehicle::Init(const InitData& data) {
    if (const auto* id = Arg<std::string>(data, 0)) Id = *id;
    // The route and the animator must be found before WagonReset, which places the wagon on the
    // route's first point and triggers the idle clip.
    _path = SeaportRoute(data, _pathRoot);
    if (auto* animator = GetNode().GetComponentInChildren<Animator>(true)) _animator = *animator;
    WagonReset();
    SetSpeed(Speed);
}

void SeaportLoadGoodsVehicle::Move(std::function<void()> moveDone) {
    if (_package) _package->SetActive(true);
    if (_state == State::Move) return;
    StartTrip(_path, std::move(moveDone));
}

void SeaportLoadGoodsVehicle::Back(std::function<void()> moveDone) {
    if (_package) _package->SetActive(false);
    if (_state == State::Move) return;
    // The same points from last to first: a route 0, 1, 2 is driven as 2, 1, 0.
    StartTrip(Waypoints(_path.rbegin(), _path.rend()), std::move(moveDone));
}

void SeaportLoadGoodsVehicle::StartTrip(const Waypoints& path, std::function<void()> moveDone) {
    if (path.empty()) return;
    if (_animator) {
        Trigger(AnimParam::Move);
        if (ModelHolder) ModelHolder->SetGoing(true);
    }
    _state = State::Move;
    MoveableObject::Move(path, [this, moveDone = std::move(moveDone)] {
        // Stop comes first so that the state is no longer Move when moveDone runs. A callback that
        // asks for the next trip, such as Back, would otherwise be ignored.
        Stop();
        if (moveDone) moveDone();
    });
}

void SeaportLoadGoodsVehicle::Stop() {
    if (_state == State::Stop) return;
    if (_animator) {
        Trigger(AnimParam::Idle);
        if (ModelHolder) ModelHolder->SetGoing(false);
    }
    _state = State::Stop;
}

// A reset can come in the middle of a trip, or while the wagon lines up at its end: the trip's last settling is
// dropped too, and the wheels, their clip and the engine stop.
void SeaportLoadGoodsVehicle::WagonReset() {
    _state = State::Appear;
    MoveableObject::Stop(true);
    waitToComplete = false;
    _targetPoint.Reset();
    if (!_path.empty() && _path.front()) {
        GetNode().SetPosition(_path.front()->Position());
        GetNode().SetRotation(_path.front()->Rotation());
    }
    if (ModelHolder) ModelHolder->SetGoing(false);
    if (_animator) Trigger(AnimParam::Idle);
}

void SeaportLoadGoodsVehicle::OnClick(const MapInputEvent& /*evt*/) {
    if (auto onClick = _onClick) onClick();
}

void SeaportLoadGoodsVehicle::Trigger(const std::string& name) {
    // Needs an animator; callers check for one first.
    _animator->ResetTrigger(name);
    _animator->SetTrigger(name);
}
