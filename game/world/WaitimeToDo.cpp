#include "game/world/WaitimeToDo.h"

void WaitimeToDo::Update(float deltaTime) {
    if (IsRemove || !(_time > 0)) return;
    _time -= deltaTime;
    if (_time > 0) return;
    // Moved out first: the action may schedule, clear or replace anything of its owner.
    auto action = std::move(_action);
    _action = nullptr;
    if (action) action();
    IsRemove = true;
}
