#pragma once
// One delayed action of a world object, advanced by the object's own tick.
#include "engine/base/Object.h"

#include <functional>

class WaitimeToDo : public Disposable {
public:
    WaitimeToDo() = default;
    WaitimeToDo(float time, std::function<void()> action) : _time(time), _action(std::move(action)) {}

    // Counts the delay down; the action runs once, in the tick that uses it up. A delay of 0 or less never runs.
    void Update(float deltaTime);

    // The action will not run; the owner drops the entry when it next meets it.
    void Dispose() override { IsRemove = true; }
    bool IsDisposed() const override { return IsRemove; }

    float RemainingTime() const { return _time; }

    // Set once the action has run or the timer was disposed.
    bool IsRemove = false;

private:
    float _time = 0;
    std::function<void()> _action;
};
