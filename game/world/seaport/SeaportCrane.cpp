/*
 * Plays the crane's lift clip and turns its named animation events into callbacks, showing or
 * hiding the load as they pass. DoLoad only starts the clip; the rest of the lift is driven by
 * OnAnimationEvent. The animator is looked up on first use and then kept, so calls work before
 * OnStart.
 */
#include "game/world/seaport/SeaportCrane.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/AnimParam.h"

REGISTER_COMPONENT(SeaportCrane)

void SeaportCrane::OnStart() { FindAnimator(); }

void SeaportCrane::OnEnabled() { ShowLoad(false); }

// The animator may be asked for before the first frame, when the seaport resets the crane on its set-up.
Animator* SeaportCrane::FindAnimator() {
    if (!_animator)
        if (auto* animator = GetNode().GetComponent<Animator>()) _animator = *animator;
    return _animator.Get();
}

void SeaportCrane::DoLoad() {
    if (Animator* animator = FindAnimator()) animator->Play(AnimParam::Take, 0);
    if (_sfx) _sfx->Play();
}

bool SeaportCrane::IsIdle() const {
    Animator* animator = _animator.Get();
    // A const method can't fill the cache, so it looks the animator up itself. With none, the
    // crane counts as idle.
    if (!animator) animator = GetNode().GetComponent<Animator>();
    if (!animator) return true;
    return !animator->IsInTransition() && !animator->IsInState(AnimParam::Take);
}

void SeaportCrane::CraneReset() {
    ShowLoad(false);
    if (Animator* animator = FindAnimator()) animator->Play(AnimParam::Idle, 0);
}

void SeaportCrane::CraneTake() {
    // Runs a copy of the callback, so one that replaces OnCraneTake doesn't destroy itself while
    // running.
    if (auto callback = OnCraneTake) callback();
    ShowLoad(true);
}

void SeaportCrane::CraneDrop() {
    if (auto callback = OnCraneDrop) callback();
    ShowLoad(false);
}

void SeaportCrane::CraneDropDone() {
    if (auto callback = OnCraneDropDone) callback();
}

void SeaportCrane::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "CraneTake")
        CraneTake();
    else if (event.name == "CraneDrop")
        CraneDrop();
    else if (event.name == "CraneDropDone")
        CraneDropDone();
}

void SeaportCrane::ShowLoad(bool shown) {
    if (_package) _package->SetActive(shown);
    if (_wire) _wire->SetActive(shown);
}
