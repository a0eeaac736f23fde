/*
 * Runs a builder that draws its next action at random whenever its cooldown has run out. Idle and
 * Make last for a jittered time, whereas a walk holds the cooldown paused until the move
 * completes, and its callback then ends the wait. The walk points come from Init, and without them
 * a drawn Move turns into Idle.
 */
#include "game/world/characters/BuildingWorkerNpc.h"

#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/components/WalkPath.h"

REGISTER_COMPONENT(BuildingWorkerNpc)

namespace {
constexpr float WalkSpeed = 2;

// With an idle base of 2.5 s the wait falls between 0.5 and 4.5 s.
float Jitter() { return Random::Range(-2.0f, 2.0f); }
} // namespace

void BuildingWorkerNpc::Init(const InitData& data) {
    if (const auto* root = Arg<Node*>(data, 0); root && *root) _root = **root;
    if (auto* animator = GetNode().GetComponentInChildren<Animator>(true)) _animator = *animator;
    // Already run out, so the first pick comes with the first frame.
    _cooldown = Cooldown(0);
    _walkIndex = 0;
    _walkPoints.clear();
    if (auto* path = _root ? _root->GetComponentInChildren<WalkPath>(true) : nullptr) _walkPoints = path->Points();
    // Standing on the first point matches the walk index of 0 set above.
    if (!_walkPoints.empty() && _walkPoints.front()) GetNode().SetPosition(_walkPoints.front()->Position());
    SetSpeed(WalkSpeed);
    _selector = {};
    _selector.AddItem(BuildingState::Idle, 20);
    _selector.AddItem(BuildingState::Make, 70);
    _selector.AddItem(BuildingState::Move, 20);
}

void BuildingWorkerNpc::UpdateLogic(float deltaTime) {
    // While the node is inactive both the travel and the cooldown stand still.
    if (!GetNode().ActiveInHierarchy()) return;
    UpdatePosition(deltaTime);
    _cooldown.Update(deltaTime);
    if (!_cooldown.isFinished() || (_animator && _animator->IsInTransition())) return;

    const BuildingState next = _selector.GetRandom();
    // Drawing the current action again only renews the wait: no trigger is set, and a repeated
    // Move starts no new walk.
    if (next == _state) {
        _cooldown.Restart();
        return;
    }
    if (next == BuildingState::Move && !_walkPoints.empty()) {
        StartMove();
        return;
    }
    if (next == BuildingState::Make) {
        Trigger("Make");
        _state = BuildingState::Make;
        _cooldown.Restart(BaseMakeTime + Jitter());
        return;
    }
    Trigger("Idle");
    _cooldown.Restart(BaseIdleTime + Jitter());
    _state = BuildingState::Idle;
}

// Paces to and fro: at either end it turns round and stays at that point for one turn.
void BuildingWorkerNpc::StartMove() {
    Trigger("Move");
    _state = BuildingState::Move;
    // With three points, index 2 and direction 1, next is 3: the direction flips, the index stays
    // 2, and the following walk goes to 1.
    const int next = _walkIndex + _walkDir;
    if (next < 0 || next >= static_cast<int>(_walkPoints.size()))
        _walkDir = -_walkDir;
    else
        _walkIndex = next;
    _cooldown.Restart(BaseMoveTime + Jitter());
    // Paused before the move starts, because the completion callback undoes it; otherwise a new
    // action could be drawn on the way.
    _cooldown.Pause(true);
    Move({_walkPoints[static_cast<size_t>(_walkIndex)]}, [this] {
        _cooldown.Pause(false);
        _cooldown.End();
    });
}

void BuildingWorkerNpc::Trigger(const char* name) {
    if (!_animator) return;
    _animator->ResetTrigger(name);
    _animator->SetTrigger(name);
}
