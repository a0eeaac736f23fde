#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <utility>

namespace {
Scene* g_current = nullptr;
}

Scene::Scene() : _previous(g_current) { g_current = this; }

Scene::~Scene() {
    // Tear down in reverse order of the roots, with every hook, then free.
    while (!_roots.empty())
        DestroyImmediate(_roots.back().get());
    _scheduler.Clear();
    FreeGraveyard();
    if (g_current == this) g_current = _previous;
}

Scene& Scene::Current() { return *g_current; }
bool Scene::HasCurrent() { return g_current != nullptr; }

Node& Scene::CreateNode(std::string name, Node* parent) {
    auto node = std::unique_ptr<Node>(new Node(*this, std::move(name)));
    Node& ref = *node;
    if (parent) {
        ref._parent = parent;
        parent->_children.push_back(std::move(node));
        parent->RebuildChildView();
        parent->MarkShapeChanged();
        ref._activeInHierarchy = parent->_activeInHierarchy;
    } else {
        _roots.push_back(std::move(node));
        RebuildRootView();
        ref._activeInHierarchy = true;
    }
    return ref;
}

Node* Scene::FindRoot(std::string_view name) const {
    for (Node* root : _rootView)
        if (root->Name() == name) return root;
    return nullptr;
}

void Scene::RebuildRootView() {
    _rootView.clear();
    for (auto& root : _roots)
        _rootView.push_back(root.get());
}

// A hook found empty on one component is empty on every component of its type, so a new one of a known type never
// joins that hook's list. Most of the scene's components are of such types, many in trees that are never shown.
void Scene::Register(Component& component) {
    if (auto known = _unusedHooksByType.find(typeid(component)); known != _unusedHooksByType.end())
        component._unusedHooks |= known->second;
    for (int i = 0; i < 3; ++i)
        if (!(component._unusedHooks & HookBit(i))) _hookUsers[i].push_back(&component);
    _pendingStart.push_back(&component);
}

void Scene::Destroy(Node* node) {
    if (node && node->IsAlive()) _nodesToDestroy.emplace_back(node);
}

void Scene::Destroy(Component* component) {
    if (component && component->IsAlive()) _componentsToDestroy.emplace_back(component);
}

void Scene::DestroyImmediate(Node* node) {
    if (!node || !node->IsAlive() || node->_destroying) return;
    node->RunDestroyed();
    Bury(node->Detach());
}

void Scene::Bury(std::unique_ptr<Node> node) {
    if (node) _graveyard.push_back(std::move(node));
}

void Scene::AddSystem(FrameStage stage, std::function<void()> system) {
    _systems[static_cast<int>(stage)].push_back(std::move(system));
}

void Scene::RunStage(FrameStage stage) {
    for (auto& system : _systems[static_cast<int>(stage)])
        system();
}

// Components made by a first-frame hook start next frame. One that is not active and enabled yet is left out: its
// enabling hands it in again (Component::RunEnabled), so no pass looks over the many that wait in hidden trees.
void Scene::RunFirstFrameHooks() {
    if (_pendingStart.empty()) return;
    std::vector<Component*> candidates = std::move(_pendingStart);
    _pendingStart.clear();
    for (Component* c : candidates) {
        if (c->_destroyed || c->_started || !c->IsActiveAndEnabled()) continue;
        c->_started = true;
        c->OnStart();
    }
}

// A component whose hook turns out to be the base's empty one leaves that hook's list after the pass, and with it
// every other component of its type, started or not.
void Scene::RunUpdates(void (Component::*hook)(float), uint8_t bit, float dt) {
    auto& users = _hookUsers[bit == UpdateHook ? 0 : bit == FixedUpdateHook ? 1 : 2];
    const size_t count = users.size();
    bool unused = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = users[i];
        if (c->_destroyed || !c->_started || !c->_enabled || !c->_node->_activeInHierarchy) continue;
        (c->*hook)(dt);
        if (!(c->_unusedHooks & bit)) continue;
        unused = true;
        _unusedHooksByType[typeid(*c)] |= bit;
    }
    if (!unused) return;
    std::erase_if(users, [this, bit](Component* c) {
        if (c->_destroyed) return false;
        auto known = _unusedHooksByType.find(typeid(*c));
        return known != _unusedHooksByType.end() && (known->second & bit);
    });
}

void Scene::RunDestruction() {
    while (!_nodesToDestroy.empty() || !_componentsToDestroy.empty()) {
        auto components = std::exchange(_componentsToDestroy, {});
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            Node& node = c->GetNode();
            c->RunDestroyed();
            auto it = std::find_if(node._components.begin(), node._components.end(),
                                   [c](auto& owned) { return owned.get() == c; });
            if (it == node._components.end()) continue;
            _componentGraveyard.push_back(std::move(*it));
            node._components.erase(it);
        }
        auto nodes = std::exchange(_nodesToDestroy, {});
        for (auto& ref : nodes)
            DestroyImmediate(ref.Get());
    }
}

void Scene::FreeGraveyard() {
    if (_componentsDirty) {
        for (auto& users : _hookUsers)
            std::erase_if(users, [](Component* c) { return c->_destroyed; });
        std::erase_if(_pendingStart, [](Component* c) { return c->_destroyed; });
        _componentsDirty = false;
    }
    // Freeing may run destructors that bury more.
    while (!_graveyard.empty() || !_componentGraveyard.empty()) {
        auto nodes = std::exchange(_graveyard, {});
        auto components = std::exchange(_componentGraveyard, {});
        nodes.clear();
        components.clear();
    }
}

void Scene::RunFrame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    _frame = Time::FrameCount();
    const float dt = Time::DeltaTime();

    RunStage(FrameStage::OutsideCallbacks);
    RunFirstFrameHooks();
    RunStage(FrameStage::FirstFrame);

    _fixedAccumulator += dt;
    const float fixed = Time::FixedDeltaTime();
    for (int steps = 0; _fixedAccumulator >= fixed && steps < 8; ++steps) {
        _fixedAccumulator -= fixed;
        RunUpdates(&Component::OnFixedUpdate, FixedUpdateHook, fixed);
        _scheduler.RunFixed();
        RunStage(FrameStage::FixedSteps);
    }
    if (_fixedAccumulator > fixed) _fixedAccumulator = 0;

    RunUpdates(&Component::OnUpdate, UpdateHook, dt);
    RunStage(FrameStage::Updates);
    _scheduler.RunTimers(_frame);
    _scheduler.RunRoutines(_frame);
    RunStage(FrameStage::TimersAndRoutines);
    RunStage(FrameStage::Animators);
    RunStage(FrameStage::Tweens);
    RunUpdates(&Component::OnLateUpdate, LateUpdateHook, dt);
    RunStage(FrameStage::LateUpdates);
    _scheduler.RunEndOfFrame(_frame);
    RunStage(FrameStage::EndOfFrame);
    RunDestruction();
    RunStage(FrameStage::Destruction);
    if (_commit) _commit();
    RunStage(FrameStage::StoreCommit);
    FreeGraveyard();
}
