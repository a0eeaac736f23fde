/*
 * Drives an object along waypoints at its speed, turns it to its heading, then lines it up with
 * the last waypoint and reports completion. UpdatePosition is the per-tick entry: it runs Travel
 * while waypoints remain, then Align until CompleteMove. Travel uses up _pathWillMove, while
 * _pathWillMoveDefault keeps the whole path for JumpTo to measure. _distance is what is left of
 * the current leg. Clicks arrive through the map's events, subscribed only while the object is
 * enabled.
 */
#include "game/world/MoveableObject.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Colliders.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/map/Map.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr float HeadingEpsilon = 0.00001f;
constexpr float AlignedDegrees = 2;
constexpr float AlignTimeout = 2;
constexpr float AlignSpeedFactor = 1.8f;
constexpr float SettleSeconds = 0.1f;
const glm::vec3 Up{0, 1, 0};

// The facing that looks along the direction, or none for a direction with no horizontal part to turn by.
bool LookRotation(const glm::vec3& direction, glm::quat& rotation) {
    // Normalising a zero vector would divide by zero, and a vertical direction, tested next, has
    // no cross product with Up to build a facing from.
    if (glm::length2(direction) < 1e-12f) return false;
    const glm::vec3 forward = glm::normalize(direction);
    if (glm::length2(glm::cross(forward, Up)) < 1e-12f) return false;
    rotation = glm::quatLookAtLH(forward, Up);
    return true;
}

// Normalised linear blend, the short way round, with the factor clamped to 0..1.
glm::quat Blend(const glm::quat& from, glm::quat to, float factor) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping the sign picks the shorter
    // arc.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

float AngleDegrees(const glm::quat& a, const glm::quat& b) {
    const float dot = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // Dots this close to 1 mean less than about 0.16 degrees, far inside the 2 degrees that count
    // as aligned.
    if (dot > 0.999999f) return 0;
    return glm::degrees(2 * std::acos(std::min(dot, 1.0f)));
}
} // namespace

void MoveableObject::Move(const Waypoints& path, std::function<void()> onComplete,
                          std::function<void()> onReachDestination) {
    // Ends the settling tween of the previous move, which would otherwise pull the node back to
    // its old end point.
    Tweens::Kill(GetNode());
    _pathWillMoveDefault.clear();
    _pathWillMove.clear();
    _targetPoint.Reset();
    for (const Ref<Node>& point : path) {
        if (!point) continue;
        // A waypoint tagged "Back" is approached in reverse: the sign turns the facing, not the
        // direction of travel.
        const std::pair<glm::vec3, int> waypoint{point->Position(), point->CompareTag("Back") ? -1 : 1};
        _pathWillMoveDefault.push_back(waypoint);
        _pathWillMove.push_back(waypoint);
        // Ends as the last non-null point, whose rotation the object takes on arrival.
        _targetPoint = point;
    }
    _onComplete = std::move(onComplete);
    _onReachDestination = std::move(onReachDestination);
    _distance = _pathWillMove.empty() ? 0 : glm::distance(GetNode().Position(), _pathWillMove.front().first);
}

void MoveableObject::Stop(bool cancelOnComplete) {
    Tweens::Kill(GetNode());
    _pathWillMove.clear();
    _pathWillMoveDefault.clear();
    // Without the cancel the callbacks stay stored, though the path is gone.
    if (!cancelOnComplete) return;
    _onComplete = nullptr;
    _onReachDestination = nullptr;
}

void MoveableObject::UpdatePosition(float deltaTime) {
    if (!_pathWillMove.empty()) {
        Travel(deltaTime);
        return;
    }
    if (waitToComplete) Align(deltaTime);
}

// The step is never shortened at the waypoint: the overshoot is carried into the next leg.
void MoveableObject::Travel(float deltaTime) {
    Node& node = GetNode();
    const auto [point, sign] = _pathWillMove.front();
    glm::vec3 heading = point - node.Position();
    const float length = glm::length(heading);
    // Standing on the waypoint there is no direction to normalise, so the node's own forward is
    // used.
    heading = length > HeadingEpsilon ? heading / length : node.Forward();

    const glm::vec3 step = heading * _speed * deltaTime;
    // At speed 2 and 0.1 seconds the step is 0.2; with 0.15 left, _distance falls to -0.05 and the
    // leg ends 0.05 past the point. The next leg is measured from there.
    _distance -= glm::length(step);
    node.SetPosition(node.Position() + step);

    glm::quat facing;
    if (_useRotation && LookRotation(heading * static_cast<float>(sign), facing))
        node.SetRotation(Blend(node.Rotation(), facing, _speed * _speedRotateRate * deltaTime));

    if (_distance > 0) return;
    _pathWillMove.erase(_pathWillMove.begin());
    if (_pathWillMove.empty()) {
        // Completion is left to Align on a later tick, which has at most AlignTimeout seconds to
        // turn the object.
        waitToComplete = true;
        waitTimeToComplete = AlignTimeout;
        return;
    }
    _distance = glm::distance(node.Position(), _pathWillMove.front().first);
}

// The arrival callback is taken out before the completion runs, so a move chained from the completion keeps its own.
void MoveableObject::Align(float deltaTime) {
    auto reached = std::exchange(_onReachDestination, nullptr);
    bool complete = !_useRotation;
    if (_useRotation) {
        Node& node = GetNode();
        // Without a target the object is compared with its own rotation and completes at once.
        const glm::quat target = _targetPoint ? _targetPoint->Rotation() : node.Rotation();
        node.SetRotation(Blend(node.Rotation(), target, _speed * _speedRotateRate * deltaTime * AlignSpeedFactor));
        waitTimeToComplete -= deltaTime;
        complete = AngleDegrees(node.Rotation(), target) < AlignedDegrees || waitTimeToComplete <= 0;
    }
    if (complete) CompleteMove();
    // Runs on the first Align tick, even if the turn goes on. When both fall on the same tick, the
    // completion runs first.
    if (reached) reached();
}

// The callback stays stored; a copy runs, since it may start the next move and overwrite it.
void MoveableObject::CompleteMove() {
    // This flag and the stored path are cleared before the callback, which may start a new move;
    // cleared afterwards, they would wipe that move's state.
    waitToComplete = false;
    _pathWillMoveDefault.clear();
    if (_targetPoint) {
        Node& node = GetNode();
        const glm::vec3 position = _targetPoint->Position();
        const glm::quat rotation = _targetPoint->Rotation();
        auto from = std::make_shared<std::pair<glm::vec3, glm::quat>>();
        // Brings the overshoot back to the exact point and rotation. The tween is bound to the
        // node, so Tweens::Kill on the node in Move, Stop, JumpTo or OnDestroyed ends it.
        Tweens::Custom(
            SettleSeconds,
            [from, &node] {
                *from = {node.Position(), node.Rotation()};
            },
            [from, &node, position, rotation](float t) {
                node.SetPosition(glm::mix(from->first, position, t));
                node.SetRotation(glm::slerp(from->second, rotation, t));
            })
            ->SetTarget(node);
    }
    if (!_onComplete) return;
    auto complete = _onComplete;
    complete();
}

// The argument is a fraction of the whole path, measured from the first waypoint: 0.5 is halfway,
// and 1 or more is the end. Nothing happens once the last waypoint has been reached.
void MoveableObject::JumpTo(float percentPath) {
    if (_pathWillMove.empty()) return;
    // Restored in full, so a jump can also go back over legs already travelled.
    _pathWillMove = _pathWillMoveDefault;
    Node& node = GetNode();
    Tweens::Kill(node);

    float total = 0;
    for (size_t i = 1; i < _pathWillMove.size(); ++i)
        total += glm::distance(_pathWillMove[i - 1].first, _pathWillMove[i].first);
    float along = total * percentPath;

    glm::quat facing;
    // A path of one waypoint has a total of 0 and ends up here too.
    if (along >= total) {
        node.SetPosition(_pathWillMove.back().first);
        if (_targetPoint) node.SetRotation(_targetPoint->Rotation());
        // Only the end is left to reach, so the move completes from here.
        _pathWillMove.erase(_pathWillMove.begin(), _pathWillMove.end() - 1);
        _distance = 0;
        return;
    }
    if (along < 0) {
        node.SetPosition(_pathWillMove.front().first);
        if (_pathWillMove.size() > 1 && LookRotation(_pathWillMove[1].first - _pathWillMove[0].first, facing))
            node.SetRotation(facing);
        // With 0 left, the next Travel drops the first waypoint and heads for the second.
        _distance = 0;
        return;
    }
    while (_pathWillMove.size() >= 2) {
        const glm::vec3 from = _pathWillMove[0].first;
        const glm::vec3 to = _pathWillMove[1].first;
        const float leg = glm::distance(from, to);
        along -= leg;
        // With legs of 4 and 6 and a fraction of 0.7, along goes 7, 3, -3: the object stands 3
        // into the second leg with 3 left.
        if (along <= 0) {
            if (LookRotation(to - from, facing)) node.SetRotation(facing);
            _distance = -along;
            // Two waypoints at the same place make a leg of 0, which must not be divided by.
            node.SetPosition(leg > 0 ? from + (to - from) / leg * (leg + along) : from);
            _pathWillMove.erase(_pathWillMove.begin());
            return;
        }
        _pathWillMove.erase(_pathWillMove.begin());
    }
}

bool MoveableObject::CanClick() { return !TutorialManager::Instance().IsBlockInteract(); }

void MoveableObject::ClickOn(const MapInputEvent& evt) {
    if (!CanClick() || !_clickTarget || !(evt.ClickedTransform == _clickTarget)) return;
    OnClick(evt);
}

void MoveableObject::OnCreated() {
    MainObject::OnCreated();
    // Clickable is asked once here for the target, so a kind must already answer true at creation
    // to get one.
    if (!Clickable()) return;
    if (auto* collider = GetNode().GetComponentInChildren<Collider>(true)) _clickTarget = &collider->GetNode();
}

void MoveableObject::OnEnabled() {
    MainObject::OnEnabled();
    // The flag prevents a second subscription and lets OnDisabled unsubscribe even if Clickable
    // has changed since.
    if (!Clickable() || _listening) return;
    Map::Events().AddEventHandler(EVENT_HANDLER(*this, ClickOn));
    _listening = true;
}

void MoveableObject::OnDisabled() {
    if (_listening) {
        Map::Events().RemoveEventHandler(EVENT_HANDLER(*this, ClickOn));
        _listening = false;
    }
    MainObject::OnDisabled();
}

void MoveableObject::OnDestroyed() {
    MainObject::OnDestroyed();
    // The settling tween holds a plain reference to the node and must not outlive it.
    Tweens::Kill(GetNode());
}
