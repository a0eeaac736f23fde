/*
 * Moves the camera rig over the map and changes its camera's size, from drags, pinches, the wheel
 * and focus requests. A drag step leaves its aim, direction and length in shared fields; AutoMove
 * stretches them into a glide, which the late update then advances until little is left, so a
 * release has to follow a drag step. Drag and glide both pass their moves through CheckLimitMap,
 * while focus tweens and direct placements set the position without it. Drags and focus changes
 * first drop the running tween, so that two movers do not write the rig's position together.
 */
#include "game/world/camera/MainCamera.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Input.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Physics.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(MainCamera)

namespace {
constexpr float FocusDuration = 0.5f;
constexpr float ZoomOutDuration = 0.3f;
// The glide carries on this many times the last drag step.
constexpr float GlideLength = 15;
// The share of what is left that the glide covers in a second, as a rate: frame-rate independent.
constexpr float GlideRate = 2;
constexpr float GlideEnd = 0.1f;
constexpr float WheelStep = 2;
// How far in front of a wall a stopped move rests.
constexpr float WallGap = 0.05f;
// Reach of the cast that looks for the wall again from the point beside it; a wall farther off
// counts as nothing to slide on.
constexpr float SlideProbe = 100;

// Normalizing a vector of no length would divide by zero, so a tiny one gives zero. Callers rely
// on that zero to mean "no direction".
glm::vec3 Normalized(glm::vec3 v) { return glm::length(v) > 0.00001f ? glm::normalize(v) : glm::vec3(0); }
glm::vec2 Normalized(glm::vec2 v) { return glm::length(v) > 0.00001f ? glm::normalize(v) : glm::vec2(0); }

std::optional<RaycastHit> WallCast(glm::vec3 origin, glm::vec3 direction, float distance) {
    // A move of no length meets no wall, so callers may pass a zero step without testing for it.
    if (direction == glm::vec3(0) || distance <= 0) return std::nullopt;
    return Physics::Raycast(origin, direction, distance, Layers::Mask(Layers::Wall));
}
} // namespace

MainCamera* MainCamera::Current() {
    Camera* camera = Camera::Main();
    Node* rig = camera ? camera->GetNode().Parent() : nullptr;
    return rig ? rig->GetComponent<MainCamera>() : nullptr;
}

// The rig's own camera; the scene's main camera when the rig has none.
Camera* MainCamera::MainCam() const {
    if (auto* own = GetNode().GetComponentInChildren<Camera>(true)) return own;
    return Camera::Main();
}

// Without a camera the size reads as fully zoomed out, and SetSize does nothing.
float MainCamera::Size() const {
    Camera* camera = MainCam();
    return camera ? camera->Size : MaxSize;
}

void MainCamera::SetSize(float size) {
    if (Camera* camera = MainCam()) camera->Size = size;
}

void MainCamera::OnCreated() {
    if (Camera* camera = MainCam()) _cullingMaskDefault = camera->CullingMask.bits;
}

// The start height saved here is the base of later focus points and the height that ZoomOut
// returns to; before this runs it is 0.
void MainCamera::OnStart() {
    SetSize(MaxSize);
    _initPoint = GetNode().Position();
    _defaultY = _initPoint.y;
}

// The tween's callbacks hold this object's pointer, so the tween has to end before the object
// does.
void MainCamera::OnDestroyed() { KillFocus(); }

void MainCamera::Rendering(bool value) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    camera->CullingMask.bits = value ? _cullingMaskDefault : 0u;
}

// ---- Walls ------------------------------------------------------------------------------------------------------

bool MainCamera::CheckLimitMap(glm::vec3 point, glm::vec3 prePoint, glm::vec3 forward, glm::vec3& colliderPoint,
                               glm::vec3& targetPoint, bool needTargetPoint) {
    forward = Normalized(forward);
    const float length = glm::distance(point, prePoint);
    auto hit = WallCast(prePoint, forward, length);
    // On a miss both output points stay as the caller set them, so they may be read only after a
    // true result.
    if (!hit) return false;
    colliderPoint = hit->point + hit->normal * WallGap;
    if (!needTargetPoint) return true;

    // The slide keeps the full remaining length, not just its part along the wall. Take a move of
    // 10 along (0.6, 0.8) that meets a wall after 5, at (3, 4): it rests at (3, 3.95) with about
    // 5.04 left. The reflected probe lands near (6.02, -0.08), and the cast back finds the wall at
    // (6.02, 4). That gives the direction (1, 0) and a target near (8.04, 3.95).
    const float rest = length - glm::distance(colliderPoint, prePoint);
    const glm::vec3 probe = colliderPoint + glm::reflect(forward, hit->normal) * rest;
    auto behind = WallCast(probe, -hit->normal, SlideProbe);
    if (!behind) {
        // Nothing to slide on: the move is cancelled where it began.
        colliderPoint = prePoint;
        targetPoint = prePoint;
        return true;
    }
    // Met head on, the reflection comes straight back to the same wall point, the direction is
    // zero and targetPoint equals colliderPoint. Glide tests for this.
    targetPoint = colliderPoint + Normalized(behind->point - hit->point) * rest;
    return true;
}

// ---- Drag and glide ---------------------------------------------------------------------------------------------

void MainCamera::KillFocus() {
    if (_sequenceFocus) _sequenceFocus->Kill();
    _sequenceFocus.reset();
}

void MainCamera::StopGlide() {
    _autoMove = false;
    _destinationPoint = glm::vec3(0);
}

void MainCamera::UpdatePositionFromScreenPoint(glm::vec2 current, glm::vec2 pre) {
    KillFocus();
    StopGlide();
    Camera* camera = MainCam();
    if (!camera) return;
    _d = glm::distance(camera->ScreenToWorld({current, 0}), camera->ScreenToWorld({pre, 0}));

    // Screen points run down the screen; the turn below wants them up it.
    glm::vec2 s = Normalized(glm::vec2(current.x - pre.x, pre.y - current.y));
    // The factor turns degrees into radians. With a yaw of 0 theta is half a turn, so a drag to
    // the right, (1, 0), becomes (-1, 0) and the rig moves towards negative x.
    const float theta = (180 - GetNode().LocalEuler().y) * 0.017453292f;
    s = Normalized(
        glm::vec2(std::cos(theta) * s.x - std::sin(theta) * s.y, std::sin(theta) * s.x + std::cos(theta) * s.y));

    const glm::vec3 from = GetNode().Position();
    // The aim ignores walls and keeps the rig's height. It stays in the field even when a wall
    // shortens the step, because AutoMove extends it.
    _destinationPoint = from + glm::vec3(s.x * _d, 0, s.y * _d);
    _dir = Normalized(_destinationPoint - from);

    glm::vec3 c{0}, t{0};
    if (!CheckLimitMap(_destinationPoint, from, _dir, c, t, true)) {
        GetNode().SetPosition(_destinationPoint);
        return;
    }
    glm::vec3 second{0}, unused{0};
    // The slide may run into a second wall, as in a corner. The rig then stops in front of that
    // one and does not slide again.
    GetNode().SetPosition(CheckLimitMap(t, c, t - c, second, unused, false) ? second : t);
}

void MainCamera::AutoMove() {
    _autoMove = true;
    // After a free drag step of 2 units the aim lies 30 units ahead. The distance is then measured
    // anew, since a wall may have kept the rig short of the last aim.
    _destinationPoint += _dir * (_d * GlideLength);
    _d = glm::distance(_destinationPoint, GetNode().Position());
}

void MainCamera::Glide(float dt) {
    // With 10 units left and a frame of 0.5 s, f is 1 - exp(-1), about 0.63, so the rig covers 6.3
    // of them. Two frames of 0.25 s cover the same.
    const float f = std::clamp(1 - std::exp(-GlideRate * dt), 0.0f, 1.0f);
    const glm::vec3 p0 = GetNode().Position();
    const glm::vec3 p1 = p0 + (_destinationPoint - p0) * f;

    glm::vec3 c{0}, t{0};
    if (!CheckLimitMap(p1, p0, p1 - p0, c, t, true)) {
        GetNode().SetPosition(p1);
        _d -= glm::distance(p1, p0);
    } else if (glm::distance(t, c) <= 0.00001f) {
        // Nothing to slide along (a wall met head on, or a move cancelled at p0): the glide ends at the wall.
        GetNode().SetPosition(c);
        StopGlide();
        return;
    } else {
        // The glide turns along the wall for what is left of it.
        const float rest = _d - glm::distance(c, p0);
        // The path bends at the wall, so the part already travelled is taken off and the aim is
        // laid again from the resting point. Later frames then head along the wall.
        _destinationPoint = c + Normalized(t - c) * rest;
        const glm::vec3 p2 = c + (_destinationPoint - c) * f;
        glm::vec3 second{0}, unused{0};
        if (CheckLimitMap(p2, c, p2 - c, second, unused, false)) {
            GetNode().SetPosition(second);
            StopGlide();
            return;
        }
        GetNode().SetPosition(p2);
        // What is left runs from the wall on, so the glide still reaches its end.
        _d = rest - glm::distance(p2, c);
    }
    // A step covers only a share of the rest and would never quite arrive, so the glide ends once
    // the rest is small.
    if (_d <= GlideEnd) StopGlide();
}

void MainCamera::OnLateUpdate(float dt) {
    if (_autoMove) Glide(dt);
}

// ---- Zoom -------------------------------------------------------------------------------------------------------

void MainCamera::CheckZoom(float d) {
    KillFocus();
    // Spreading the fingers by the full screen width covers the whole size range. With sizes 15 to
    // 50 and a width of 1000, a spread of 200 gives -7, so 50 becomes 43.
    const float delta = -(MaxSize - MinSize) * d / static_cast<float>(Screen::Width());
    float size = Size() + delta;
    if (delta < 0 && size < MinSize) size = MinSize;
    if (delta >= 0 && size > MaxSize) size = MaxSize;
    SetSize(size);
}

// Desktop play: a notch up zooms out, a notch down in, one step a frame.
void MainCamera::WheelZoom() {
    const float wheel = Input::WheelDelta();
    if (wheel > 0) SetSize(std::min(Size() + WheelStep, MaxSize));
    if (wheel < 0) SetSize(std::max(Size() - WheelStep, MinSize));
}

void MainCamera::OnUpdate(float /*dt*/) { WheelZoom(); }

// ---- Focus ------------------------------------------------------------------------------------------------------

glm::vec3 MainCamera::FocusPoint(const Node& target) const {
    const glm::vec3 p = target.Position();
    return {p.x + offsetFocus.x, p.y + _defaultY + offsetFocus.y, p.z + offsetFocus.z};
}

void MainCamera::Focus(Node& target, bool hasZoom, bool saveSizeBeforeFocus) {
    KillFocus();
    StopGlide();
    // Saved before the tween is built, since the tween overwrites the size. With saving on and
    // hasZoom off, the target is the present size and only the rig moves.
    if (saveSizeBeforeFocus) _preSizeBeforeFocus = Size();
    const float size = hasZoom ? sizeZoomToFocus : _preSizeBeforeFocus;
    const glm::vec3 point = FocusPoint(target);

    auto sequence = Tweens::MakeSequence();
    sequence->SetTarget(*this);
    sequence->Append(Tweens::To([this] { return Size(); }, [this](float s) { SetSize(s); }, size, FocusDuration));
    sequence->Join(Tweens::Move(GetNode(), point, FocusDuration));
    sequence->OnComplete([this] { _sequenceFocus.reset(); });
    _sequenceFocus = sequence;
}

void MainCamera::ForceFocus(Node& target) {
    KillFocus();
    GetNode().SetPosition(FocusPoint(target));
}

void MainCamera::UnFocus() { ZoomOut(_preSizeBeforeFocus); }

void MainCamera::ForceResetCamera() { ZoomOut(MaxSize); }

void MainCamera::ZoomOut(float orthoSize) {
    KillFocus();
    StopGlide();
    // Only the height is tweened back; the rig stays over the ground point it has reached.
    glm::vec3 point = GetNode().Position();
    point.y = _defaultY;

    auto sequence = Tweens::MakeSequence();
    sequence->SetTarget(*this);
    sequence->Append(
        Tweens::To([this] { return Size(); }, [this](float s) { SetSize(s); }, orthoSize, ZoomOutDuration));
    sequence->Join(Tweens::Move(GetNode(), point, ZoomOutDuration));
    sequence->OnComplete([this] { _sequenceFocus.reset(); });
    _sequenceFocus = sequence;
}

void MainCamera::BackCameraToInitPoint() {
    KillFocus();
    StopGlide();
    SetSize(MaxSize);
    GetNode().SetPosition(_initPoint);
}
