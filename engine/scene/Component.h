#pragma once
// The base of everything that lives on a node. Hooks run in this order: created, enabled, first frame (before the first
// update), then updates each frame; disabled whenever the component or its node leaves the active tree; destroyed last.
#include "engine/base/Object.h"
#include "engine/base/Signal.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <functional>
#include <string>

class Routine;

class Node;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Node& GetNode() const { return *_node; }
    Scene& GetScene() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // The registered type name, as written in templates.
    const std::string& TypeName() const;

    // The common components of the node, for brevity.
    template <class T>
    T* Get() const;

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    // The scene stops calling a frame hook that a component leaves as it is: the base versions note that they ran.
    // An override therefore never calls them.
    virtual void OnUpdate(float dt);
    virtual void OnFixedUpdate(float dt);
    virtual void OnLateUpdate(float dt);
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // After a clone has copied this component's fields, for caches that follow from them.
    virtual void OnCloned() {}

    // Timers and routines owned by this component. The callbacks stop when it is destroyed.
    void After(float seconds, std::function<void()> action);
    void Every(float seconds, std::function<void()> action);
    void StartRoutine(Routine&& routine);

private:
    friend class Node;
    friend class Scene;
    friend class ComponentRegistry;

    void RunCreated();
    void RunEnabled();
    void RunDisabled();
    void RunDestroyed();

    Node* _node = nullptr;
    const struct ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _enabledHookRan = false;
    bool _started = false;
    bool _destroyed = false;
    // The frame hooks found empty, by FrameHook bit.
    uint8_t _unusedHooks = 0;
};
BOOST_DESCRIBE_STRUCT(Component, (), ())
