/*
 * Keeps the member list of each component system in step with the scene by way of MessageBroker.
 * An InjectEntity publishes EntityChanged, EntitySystem gathers the handles, and its per-frame
 * Batch publishes them together as EntitiesToSystem. Every ComponentSystem then tests each handle
 * itself, so membership follows the state at batch time, not at the time of the notice.
 */
#include "framework/core/Entities.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/core/MessageBroker.h"

#include <algorithm>

namespace Quillon {

REGISTER_COMPONENT(InjectEntity)
REGISTER_COMPONENT(LocalizationComp)
REGISTER_COMPONENT(TextureResourceComp)

void InjectEntity::OnEnabled() {
    // Set before publishing, so that a receiver asking IsAlive during the message sees the new
    // state.
    _isAlive = true;
    MessageBroker::Publish(EntityChanged{EntityRef(this)});
}

void InjectEntity::OnDisabled() {
    _isAlive = false;
    MessageBroker::Publish(EntityChanged{EntityRef(this)});
}

// The entity service

void EntitySystem::Setup() {
    _subscriptions.push_back(
        MessageBroker::Receive<EntityChanged>([this](const EntityChanged& changed) { Announce(changed.entity); }));
    _subscriptions.push_back(Scene::Current().Timers().EveryFrame([this] { Batch(); }));
}

void EntitySystem::Announce(const EntityRef& entity) {
    if (std::find(_entities.begin(), _entities.end(), entity) == _entities.end()) _entities.push_back(entity);
}

void EntitySystem::Batch() {
    if (_entities.empty()) return;
    // Taken out before publishing, so that an entity announced by a receiver lands in the emptied
    // list and waits for the next batch.
    EntitiesToSystem batch{std::move(_entities)};
    _entities.clear();
    MessageBroker::Publish(batch);
}

// Component systems

void ComponentSystem::Setup(EntitySystem& /*entitySystem*/) {
    _subscriptions.push_back(
        MessageBroker::Receive<EntitiesToSystem>([this](const EntitiesToSystem& batch) { Receive(batch); }));
    Setup();
}

// An override that does not call this one gets no per-frame Process.
void ComponentSystem::Setup() {
    _subscriptions.push_back(Scene::Current().Timers().EveryFrame([this] { Process(); }));
}

// An entity joins when it is alive with the whole group, and leaves when it is gone, dead or short of a component.
void ComponentSystem::Receive(const EntitiesToSystem& batch) {
    for (const EntityRef& entity : batch.entities) {
        const bool member = IsMember(entity);
        const bool alive = entity && entity->IsAlive();
        const bool grouped = alive && HasGroup(*entity);
        if (grouped && !member)
            OnAdd(entity);
        else if (!grouped && member)
            OnRemove(entity);
    }
}

void ComponentSystem::Process() {
    // A copy, since an OnUpdate that leads to OnAdd or OnRemove would otherwise invalidate the
    // loop.
    const std::vector<EntityRef> members = entities;
    for (const EntityRef& entity : members)
        if (entity) OnUpdate(*entity);
}

void ComponentSystem::OnAdd(const EntityRef& entity) { entities.push_back(entity); }

void ComponentSystem::OnRemove(const EntityRef& entity) { std::erase(entities, entity); }

bool ComponentSystem::IsMember(const EntityRef& entity) const {
    return std::find(entities.begin(), entities.end(), entity) != entities.end();
}

} // namespace Quillon
