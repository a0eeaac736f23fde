/*
 * Carries a component through its life, with flags that keep hooks paired and stop them from
 * repeating. SetEnabled and the Run methods decide from those flags and the node's state whether a
 * hook is due. The base frame hooks set a bit in _unusedHooks, and timers and routines go to the
 * scene tied to this component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

Component::~Component() { Kill(); }

Scene& Component::GetScene() const { return _node->GetScene(); }

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    return _type ? _type->name : unknown;
}

void Component::OnUpdate(float /*dt*/) { _unusedHooks |= Scene::UpdateHook; }

void Component::OnFixedUpdate(float /*dt*/) { _unusedHooks |= Scene::FixedUpdateHook; }

void Component::OnLateUpdate(float /*dt*/) { _unusedHooks |= Scene::LateUpdateHook; }

bool Component::IsActiveAndEnabled() const { return !_destroyed && _enabled && _node->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    // Reported even on an inactive node, where no hook follows.
    _node->MarkShapeChanged();
    if (!_node->ActiveInHierarchy()) return;
    if (enabled) {
        // A component disabled since it was made may not have had OnCreated yet, and that must
        // come before OnEnabled.
        RunCreated();
        RunEnabled();
    } else {
        RunDisabled();
    }
}

void Component::RunCreated() {
    if (_created || _destroyed) return;
    _created = true;
    OnCreated();
}

void Component::RunEnabled() {
    if (!_enabled || _enabledHookRan || _destroyed || !_node->ActiveInHierarchy()) return;
    // Set before the hook, so that an OnEnabled which disables its own component still gets the
    // matching OnDisabled.
    _enabledHookRan = true;
    // One that waited in an inactive tree may start now.
    if (!_started) _node->_scene->_pendingStart.push_back(this);
    OnEnabled();
}

void Component::RunDisabled() {
    if (!_enabledHookRan) return;
    _enabledHookRan = false;
    OnDisabled();
}

void Component::RunDestroyed() {
    if (_destroyed) return;
    RunDisabled();
    _destroyed = true;
    _node->MarkShapeChanged();
    // OnDestroyed answers OnCreated, so a component that was never created goes without it.
    if (_created) OnDestroyed();
    Kill();
    _node->_scene->_componentsDirty = true;
}

void Component::After(float seconds, std::function<void()> action) {
    GetScene().Timers().After(seconds, std::move(action)).AddTo(*this);
}

void Component::Every(float seconds, std::function<void()> action) {
    GetScene().Timers().Every(seconds, std::move(action)).AddTo(*this);
}

void Component::StartRoutine(Routine&& routine) { GetScene().Timers().Start(std::move(routine), *this); }
