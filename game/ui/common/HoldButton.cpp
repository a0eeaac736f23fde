/*
 * A press arms a countdown that OnUpdate runs down; each time it ends, the target gets one
 * OnHoldClick and the countdown restarts with a shorter interval. The release reads the same
 * countdown to decide whether to send OnClick.
 */
#include "game/ui/common/HoldButton.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

REGISTER_COMPONENT(HoldButton)

IHoldButtonTarget* HoldButton::FindTarget() const {
    for (const Node* node = &GetNode(); node; node = node->Parent())
        for (auto& component : node->Components())
            if (auto* target = dynamic_cast<IHoldButtonTarget*>(component.get()); target && component->IsAlive())
                return target;
    return nullptr;
}

void HoldButton::OnStart() {
    _target = FindTarget();
    // The target is a plain pointer this button does not own; its lifeline is kept so that later
    // calls can tell whether it still lives.
    if (auto* object = dynamic_cast<Object*>(_target)) _targetLife = object->Life();
    if (!_target) Log::Error("HoldButton {} has no target on itself or above it", GetNode().Name());
}

void HoldButton::OnPointerDown(const PointerEvent&) {
    _isHolding = true;
    _holdTime = HoldThreshold;
    _holdInterval = HoldInterval;
}

void HoldButton::OnUpdate(float dt) {
    if (!_isHolding || _holdTime <= 0) return;
    _holdTime -= dt;
    // A countdown that lands on exactly 0 fires too; waiting for it to pass below would wait for ever.
    if (_holdTime > 0) return;
    if (_target && (!_targetLife || _targetLife->alive)) _target->OnHoldClick();
    // Shortened before it is used: the gap after the first repeat is 0.1 - 0.001 = 0.099 s, the
    // next 0.098 s.
    _holdInterval = std::max(_holdInterval - HoldSpeedAccelerate, HoldIntervalMin);
    _holdTime = _holdInterval;
}

void HoldButton::OnPointerUp(const PointerEvent&) {
    _isHolding = false;
    if (_holdTime < HoldThreshold && _target && (!_targetLife || _targetLife->alive)) _target->OnClick();
    _holdTime = 0;
}

void HoldButton::OnPointerExit(const PointerEvent&) { _isHolding = false; }
