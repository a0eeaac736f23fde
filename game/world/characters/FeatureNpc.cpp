/*
 * Runs a character or vehicle that has two resting places, point 0 of its route and the last
 * point. Init reads the route and puts it at point 0; Appear and Gone then drive it between the
 * ends through Move, with the animator and wheels switched on for the drive and off in the arrival
 * callback. _state changes when a journey starts, not when it ends. ForceGone skips the journey
 * and also hides the node, which Appear shows again.
 */
#include "game/world/characters/FeatureNpc.h"

#include "engine/scene/ComponentRegistry.h"

#include <utility>

REGISTER_COMPONENT(FeatureNpc)

FeatureNpc::FeatureNpc() { MainObject::SetClickable(true); }

void FeatureNpc::Init(const InitData& data) {
    if (const auto* id = Arg<std::string>(data, 0)) _id = *id;
    // A holder without children leaves _pathRoot unset and the route empty; Appear and Gone then
    // move nothing.
    if (const auto* holder = Arg<Node*>(data, 1); holder && *holder && (*holder)->ChildCount() > 0)
        _pathRoot = (*holder)->Child(0);
    if (const auto* onClick = Arg<std::function<void()>>(data, 2)) _onClick = *onClick;
    _path.clear();
    if (_pathRoot)
        for (Node* point : _pathRoot->Children())
            _path.emplace_back(point);
    Appear(false, {});
    if (auto* animator = GetNode().GetComponentInChildren<Animator>(true)) _animator = *animator;
    if (auto* wheels = GetNode().GetComponentInChildren<vehicleWheelSpin>(true)) _whelspin = *wheels;
}

void FeatureNpc::Appear(bool useMove, std::function<void()> onComplete) {
    if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
    _state = State::Appear;
    // With no route the state has already changed, but onComplete is not called. A caller that
    // waits for it must check Path() first, as FeatureOfferCharacter does.
    if (_path.empty()) return;
    if (!useMove) {
        PlaceAt(_path.front());
        Trigger("Idle");
        return;
    }
    Trigger("Move");
    // The drive starts from the off-stage end wherever it stood before.
    PlaceAt(_path.back());
    SetWheelActive(true);
    Move(GetMovePointStart(), [this, onComplete = std::move(onComplete)] {
        SetWheelActive(false);
        Trigger("Idle");
        if (onComplete) onComplete();
    });
}

void FeatureNpc::Gone(std::function<void()> onComplete) {
    // The state is set on departure, so a second call during the drive returns here and its
    // callback is dropped.
    if (_state == State::Gone) return;
    _state = State::Gone;
    if (_path.empty()) return;
    Trigger("Move");
    SetWheelActive(true);
    Move(GetMovePointEnd(), [this, onComplete = std::move(onComplete)] {
        Trigger("Idle");
        SetWheelActive(false);
        if (onComplete) onComplete();
    });
}

void FeatureNpc::ForceGone() {
    Stop(true);
    waitToComplete = false;
    if (!_path.empty()) PlaceAt(_path.back());
    _state = State::Gone;
    SetWheelActive(false);
    GetNode().SetActive(false);
}

// With only two points the ends are the whole route either way.
Waypoints FeatureNpc::GetMovePointStart() const {
    if (_path.empty()) return {};
    // For points 0, 1, 2, 3 the full route in is 3, 2, 1, 0; the short one is 1, 0.
    // GetMovePointEnd mirrors it with 0, 1, 2, 3 or 2, 3.
    if (UseFullPath) return Waypoints(_path.rbegin(), _path.rend());
    Waypoints route;
    if (_path.size() > 2) route.push_back(_path[1]);
    route.push_back(_path.front());
    return route;
}

Waypoints FeatureNpc::GetMovePointEnd() const {
    if (_path.empty()) return {};
    if (UseFullPath) return _path;
    Waypoints route;
    if (_path.size() > 2) route.push_back(_path[_path.size() - 2]);
    route.push_back(_path.back());
    return route;
}

void FeatureNpc::OnClick(const MapInputEvent& /*evt*/) {
    if (!_onClick) return;
    // The copy keeps the action alive while it runs, even if it replaces _onClick.
    auto onClick = _onClick;
    onClick();
}

void FeatureNpc::SetWheelActive(bool active) {
    if (_whelspin) _whelspin->SetGoing(active);
}

void FeatureNpc::PlaceAt(const Ref<Node>& point) {
    if (!point) return;
    GetNode().SetPosition(point->Position());
    GetNode().SetRotation(point->Rotation());
}

void FeatureNpc::Trigger(const char* name) {
    if (_animator) _animator->SetTrigger(name);
}
