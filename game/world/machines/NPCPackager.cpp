/*
 * Turns the bench's calls into animator triggers; without an animator on the node both calls do
 * nothing.
 */
#include "game/world/machines/NPCPackager.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(NPCPackager)

namespace {
constexpr const char* kIdle = "Idle";
constexpr const char* kWork = "Work";
} // namespace

void NPCPackager::OnCreated() {
    MoveableObject::OnCreated();
    _animator = GetNode().GetComponent<Animator>();
}

void NPCPackager::Idle() {
    if (!_animator) return;
    // The opposite trigger is cleared first, so a pending request to work cannot outlast this one.
    _animator->ResetTrigger(kWork);
    _animator->SetTrigger(kIdle);
}

void NPCPackager::Work() {
    if (!_animator) return;
    _animator->ResetTrigger(kIdle);
    _animator->SetTrigger(kWork);
}
