/*
 * Runs a villager that waits, then either plays its special animation or walks to the next point
 * of its path. The cooldown times the waits and is paused during a walk, whose completion callback
 * returns the villager to idle.
 */
#include "game/world/characters/DecorNpc.h"

#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/components/WalkPath.h"

REGISTER_COMPONENT(DecorNpc)

namespace {
constexpr float WalkSpeed = 2;

// A little give, so that villagers do not move in step.
float Jitter() { return Random::Range(-2.0f, 2.0f); }
} // namespace

void DecorNpc::Init(const InitData& data) {
    // The root is the third entry of the init data. If it is absent or null, a root set earlier is
    // kept.
    if (const auto* root = Arg<Node*>(data, 2); root && *root) _root = **root;
    if (auto* animator = GetNode().GetComponentInChildren<Animator>(true)) _animator = *animator;
    _state = DecorState::Idle;
    _cooldown.Restart(BaseIdleTime + Jitter());
    _walkIndex = 0;
    _walkPoints.clear();
    if (auto* path = _root ? _root->GetComponentInChildren<WalkPath>(true) : nullptr) _walkPoints = path->Points();
    if (!_walkPoints.empty() && _walkPoints.front()) GetNode().SetPosition(_walkPoints.front()->Position());
    SetSpeed(WalkSpeed);
}

void DecorNpc::UpdateLogic(float deltaTime) {
    UpdatePosition(deltaTime);
    _cooldown.Update(deltaTime);
    if (!_cooldown.isFinished()) return;
    // Restarted before the choice, so the special action, or a villager without walk points,
    // already has its next wait running.
    _cooldown.Restart(BaseIdleTime + Jitter());
    const int draw = Random::Range(0, 2);
    if (DoSpecialRate < static_cast<float>(draw)) {
        Trigger("Special");
        _state = DecorState::Spcial;
        return;
    }
    // The test also guards Walk, which divides by the number of points.
    if (!_walkPoints.empty()) Walk();
}

// The wait stands still while walking and starts afresh on arrival.
void DecorNpc::Walk() {
    Trigger("Move");
    _state = DecorState::Move;
    // The path is a loop: with three points the index goes 0, 1, 2, 0. Init places the villager at
    // point 0, so the first walk leads to point 1.
    _walkIndex = (_walkIndex + 1) % static_cast<int>(_walkPoints.size());
    _cooldown.Pause(true);
    Move({_walkPoints[static_cast<size_t>(_walkIndex)]}, [this] {
        _cooldown.Pause(false);
        _cooldown.Restart(BaseIdleTime + Jitter());
        if (_animator) _animator->ResetTrigger("Idle");
        Trigger("Idle");
        _state = DecorState::Idle;
    });
}

void DecorNpc::Trigger(const char* name) {
    // Without an animator only the animation is skipped; states and walks go on.
    if (_animator) _animator->SetTrigger(name);
}
