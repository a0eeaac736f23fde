/*
 * Moves the sailboat along stretches of its route and plays the waves and sounds of each voyage.
 * Voyages, animation state and the sounds of PlaySound are separate: no voyage changes the state,
 * so CanLoad turns true only when the caller sets Idle through SetState. The route is read once in
 * Init, and each voyage takes its points from it by index.
 */
#include "game/world/seaport/SeaportSailboat.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/seaport/SeaportRoute.h"

#include <algorithm>
#include <utility>

REGISTER_COMPONENT(SeaportSailboat)

namespace {
constexpr float SailSpeed = 8;

// These names are passed to Animator::Play, so they must match the states in both the boat's and
// the sailor's animators.
const char* StateName(SeaportSailboat::SailboatState state) {
    using S = SeaportSailboat::SailboatState;
    switch (state) {
    case S::Idle:
        return "Idle";
    case S::Open:
        return "Open";
    case S::Move:
        return "Move";
    case S::Close:
        return "Close";
    case S::None:
        break;
    }
    return "None";
}
} // namespace

void SeaportSailboat::Init(const InitData& data) {
    SetSpeed(SailSpeed);
    _path = SeaportRoute(data, _pathRoot);
    StopIf(waveBackward);
    StopIf(waveForward);
}

// Forced, Move plays the state named "Move" from its start; otherwise it sets the integer "State"
// to 3, so the enum's numbers must agree with the animators' transitions.
void SeaportSailboat::SetState(SailboatState state, bool forceAnim) {
    _state = state;
    for (const Ref<Animator>& animator : {_animator, _sailor}) {
        if (!animator) continue;
        if (forceAnim)
            animator->Play(StateName(state), 0);
        else
            animator->SetInteger("State", static_cast<int>(state));
    }
}

void SeaportSailboat::PlaySound(SailboatState state) {
    switch (state) {
    case SailboatState::Idle:
        PlayIf(SFX_idle);
        break;
    case SailboatState::Open:
        PlayIf(SFX_open);
        break;
    case SailboatState::Move:
        PlayIf(SFX_sail);
        break;
    case SailboatState::Close:
        PlayIf(SFX_close);
        // StartMoveToPort leaves the sail sound running on arrival; it ends here, as the idle
        // sound takes over.
        StopIf(SFX_sail);
        PlayIf(SFX_idle);
        PlayIf(SFX_sailor_in);
        PlayIf(VFX_music);
        break;
    case SailboatState::None:
        break;
    }
}

void SeaportSailboat::SetIdlePos() {
    // A route without a quay point leaves the boat where it is. Only the placing is done here, not
    // the state.
    if (_path.size() < 2 || !_path[1]) return;
    GetNode().SetPosition(_path[1]->Position());
    GetNode().SetRotation(_path[1]->Rotation());
}

void SeaportSailboat::StartMoveToPort(std::function<void()> moveDone) {
    if (_path.size() < 2) return;
    if (_path[0]) {
        GetNode().SetPosition(_path[0]->Position());
        GetNode().SetRotation(_path[0]->Rotation());
    }
    PlayIf(waveForward);
    PlayIf(SFX_sail);
    StopIf(waveBackward);
    MoveableObject::Move(Points(1, 2), [this, moveDone = std::move(moveDone)] {
        // The callback runs before the wave effect is stopped. Only the forward wave is stopped,
        // so a MoveBack begun in the callback keeps its backward wave.
        if (moveDone) moveDone();
        StopIf(waveForward);
    });
}

void SeaportSailboat::MoveBack(std::function<void()> moveDone) {
    PlayIf(waveBackward);
    MoveableObject::Move(Points(2, 5), [this, moveDone = std::move(moveDone)] {
        if (moveDone) moveDone();
        StopIf(waveBackward);
    });
}

void SeaportSailboat::Gone(std::function<void()> moveDone) {
    PlayIf(waveForward);
    PlayIf(SFX_sail);
    PlayIf(SFX_sailor_out);
    PlayIf(VFX_music);
    Waypoints leaving = Points(5, 6);
    // Adds the route's end only when it lies beyond point 5. Seven points give 5 and 6, nine give
    // 5 and 8, and six give just 5, without doubling it.
    if (_path.size() > 6) leaving.push_back(_path.back());
    MoveableObject::Move(leaving, [this, moveDone = std::move(moveDone)] {
        if (moveDone) moveDone();
        StopIf(SFX_sail);
    });
}

// The points from index from up to, not including, to; those the path lacks are left out.
Waypoints SeaportSailboat::Points(size_t from, size_t to) const {
    Waypoints points;
    // The upper bound is cut to the route's length: with four points, Points(2, 5) gives 2 and 3.
    for (size_t i = from; i < std::min(to, _path.size()); ++i)
        points.push_back(_path[i]);
    return points;
}

void SeaportSailboat::PlayIf(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}
void SeaportSailboat::StopIf(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Stop();
}
void SeaportSailboat::PlayIf(const Ref<AudioSource>& sound) {
    if (sound) sound->Play();
}
void SeaportSailboat::StopIf(const Ref<AudioSource>& sound) {
    if (sound) sound->Stop();
}
