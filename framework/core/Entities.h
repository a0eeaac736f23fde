#pragma once
// A small entity-component layer beside the services. Scene objects that carry InjectEntity announce themselves when
// they are enabled or disabled; the entity service gathers the announcements and hands them to every component system
// once a frame; each system keeps the entities that carry all the components it needs and updates them every frame.
//
//     class Spinner : public ComponentSystemOf<Transform3D, Speed> {
//         void Update(IEntity& entity, Transform3D& at, Speed& speed) override { ... }
//     };
//     EntitySystem::Instance()->Install<Spinner>();
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "framework/core/ISystem.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillon {

// An entity: alive while its scene object is enabled, with the components of that object.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual bool IsAlive() const = 0;
    virtual void SetAlive(bool alive) = 0;
    // Null when the object has no live component of that type.
    template <class T>
    T* GetComponent() const {
        return EntityNode().GetComponent<T>();
    }
    template <class T>
    T& AddComponent() {
        return EntityNode().AddComponent<T>();
    }

protected:
    virtual Node& EntityNode() const = 0;
};

// Marks its scene object as an entity.
class InjectEntity : public Component, public IEntity {
public:
    bool IsAlive() const override { return _isAlive; }
    void SetAlive(bool alive) override { _isAlive = alive; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    Node& EntityNode() const override { return GetNode(); }

private:
    bool _isAlive = false;

public:
    BOOST_DESCRIBE_CLASS(InjectEntity, (Component), (), (), ())
};

// An entity is held by a checked handle, so that one destroyed between two frames reads as gone.
using EntityRef = Ref<InjectEntity>;

struct EntityChanged {
    EntityRef entity;
};
struct EntitiesToSystem {
    std::vector<EntityRef> entities;
};

class ComponentSystem;

// Gathers the entities that announced themselves and, in each frame that has any, hands them on in one batch.
class EntitySystem : public InstalledSystem<EntitySystem> {
public:
    void Setup() override;
    bool IsReady() const override { return true; }

    // Makes a component system and sets it up; calls chain.
    template <class T>
    EntitySystem& Install() {
        auto system = std::make_unique<T>();
        system->Setup(*this);
        _systems.push_back(std::move(system));
        return *this;
    }

    // The entities announced since the last batch, each once.
    const std::vector<EntityRef>& Pending() const { return _entities; }

private:
    void Announce(const EntityRef& entity);
    void Batch();

    std::vector<EntityRef> _entities;
    std::vector<std::unique_ptr<ComponentSystem>> _systems;
    std::vector<Subscription> _subscriptions;
};

// A system over the entities that have a group of components.
class ComponentSystem {
public:
    virtual ~ComponentSystem() = default;

    // Receives the batches, then calls Setup().
    void Setup(EntitySystem& entitySystem);
    bool IsReady() const { return true; }
    // Subscribes Process to the frame.
    virtual void Setup();
    // Updates every member, in the order they joined.
    void Process();

    const std::vector<EntityRef>& Entities() const { return entities; }

protected:
    virtual void OnAdd(const EntityRef& entity);
    virtual void OnRemove(const EntityRef& entity);
    virtual bool HasGroup(IEntity& entity) const = 0;
    virtual void OnUpdate(IEntity& entity) = 0;

    std::vector<EntityRef> entities;

private:
    void Receive(const EntitiesToSystem& batch);
    bool IsMember(const EntityRef& entity) const;

    std::vector<Subscription> _subscriptions;
};

// The systems of one to four component types: a member has every one of them, asked for in order.
template <class... T>
class ComponentSystemOf : public ComponentSystem {
    static_assert(sizeof...(T) >= 1 && sizeof...(T) <= 4);

protected:
    virtual void Update(IEntity& entity, T&... components) = 0;

    bool HasGroup(IEntity& entity) const override { return (... && (entity.GetComponent<T>() != nullptr)); }
    void OnUpdate(IEntity& entity) override {
        if (HasGroup(entity)) Update(entity, *entity.GetComponent<T>()...);
    }
};

// Plain carriers of the layer.
struct ComponentGroup {
    EntityRef gameObject;
    std::vector<Ref<Component>> components;
};

class LocalizationComp : public Component {
public:
    std::string Text;
    std::vector<std::string> Params;
    BOOST_DESCRIBE_CLASS(LocalizationComp, (Component), (Text, Params), (), ())
};

class TextureResourceComp : public Component {
public:
    std::string Name;
    BOOST_DESCRIBE_CLASS(TextureResourceComp, (Component), (Name), (), ())
};

} // namespace Quillon
