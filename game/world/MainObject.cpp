/*
 * Runs an object's own logic and then its delayed actions, and gets the object back into the map's
 * walk when it has dropped out of it.
 */
#include "game/world/MainObject.h"

#include "game/world/map/Map.h"

void MainObject::UpdateTick(float deltaTime) {
    // Logic goes first, so a delay it queues can already count this frame's time.
    UpdateLogic(deltaTime);
    AdvanceWaits(deltaTime);
}

void MainObject::WaitToDo(float time, std::function<void()> action) {
    listWaitimeToDo.push_back(std::make_shared<WaitimeToDo>(time, std::move(action)));
    // An object without logic may not be ticked now; unwoken, its action would not run.
    WakeInMap();
}

void MainObject::Remove() {
    _isRemoved = true;
    WakeInMap();
}

void MainObject::WakeInMap() {
    if (!_ticked)
        if (Map* map = _tickMap.Get()) map->WakeObject(*this);
}

// A spent entry ends the walk for this frame, so whatever waits behind it starts a frame late.
void MainObject::AdvanceWaits(float deltaTime) {
    for (size_t i = 0; i < listWaitimeToDo.size(); ++i) {
        std::shared_ptr<WaitimeToDo> entry = listWaitimeToDo[i];
        if (entry->IsRemove) {
            listWaitimeToDo.erase(listWaitimeToDo.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        entry->Update(deltaTime);
    }
}

void MainObject::OnDestroyed() {
    WakeInMap();
    // Moved out first, so that a release that reaches back into the list cannot disturb the loop.
    auto released = std::move(disposables);
    disposables.clear();
    for (auto& subscription : released)
        subscription.Release();
}
