/*
 * Returns the object to its pool once the deadline set on enabling has passed: enabled at 12 s
 * with _time 5, it goes on the first update after 17 s.
 */
#include "game/ui/common/AutoDespawn.h"

#include "engine/base/Time.h"
#include "game/common/ObjectPoolManager.h"

REGISTER_COMPONENT(AutoDespawn)

void AutoDespawn::OnEnabled() {
    _despawn = false;
    _counter = Time::SinceStartup() + _time;
}

void AutoDespawn::OnUpdate(float) {
    if (_counter < Time::SinceStartup()) Despawn();
}

void AutoDespawn::Despawn() {
    if (_despawn) return;
    _despawn = true;
    if (ObjectPoolManager* pool = ObjectPoolManager::Instance()) pool->Add(Key, GetNode());
}
