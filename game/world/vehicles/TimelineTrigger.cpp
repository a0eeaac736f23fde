/*
 * Plays timed actions from a working copy of the list and refills it from _triggersDefault once
 * the duration is reached, so the timeline loops.
 */
#include "game/world/vehicles/TimelineTrigger.h"

#include <utility>

void TimelineTrigger::Init(float duration, std::vector<TriggerAction> actions) {
    _duration = duration;
    _triggersDefault = std::move(actions);
    Reset();
}

void TimelineTrigger::Update(float deltaTime) {
    _currentTime += deltaTime;
    // Only the front is tested, so the actions must be listed by rising Time.
    while (!_triggers.empty() && _triggers.front().Time <= _currentTime) {
        auto action = std::move(_triggers.front().Action);
        _triggers.erase(_triggers.begin());
        if (action) action();
    }
    if (_currentTime >= _duration) Reset();
}

void TimelineTrigger::Reset() {
    _currentTime = 0;
    _triggers = _triggersDefault;
}
