#pragma once
// The scene: the tree of nodes and the frame that advances it. Everything but drawing runs without a window.
//
// A frame runs: outside callbacks, first-frame hooks, fixed steps, updates, timers and routines, animators, tweens,
// late updates, end-of-frame waits, destruction, then the store commit. Systems of the engine (animators, tweens,
// downloads) hook into their stage with AddSystem.
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

enum class FrameStage {
    OutsideCallbacks,
    FirstFrame,
    FixedSteps,
    Updates,
    TimersAndRoutines,
    Animators,
    Tweens,
    LateUpdates,
    EndOfFrame,
    Destruction,
    StoreCommit,
    Count
};

class Scene {
public:
    // The frame hooks that a component may leave empty, as bits.
    static constexpr uint8_t UpdateHook = 1, FixedUpdateHook = 2, LateUpdateHook = 4;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene in use: the last one made that is still alive.
    static Scene& Current();
    static bool HasCurrent();

    // Nodes
    Node& CreateNode(std::string name, Node* parent = nullptr);
    const std::vector<Node*>& Roots() const { return _rootView; }
    Node* FindRoot(std::string_view name) const;
    size_t NodeCount() const { return _nodeCount; }
    // Nodes whose memory has been freed since the scene was made.
    uint64_t FreedNodes() const { return _freedNodes; }

    // Destroys at the end of the frame: disabled hooks, then destroyed hooks, children included.
    void Destroy(Node* node);
    void Destroy(Component* component);
    // Destroys now; the memory is still freed only at the end of the frame.
    void DestroyImmediate(Node* node);

    // Timers, intervals and routines of this scene.
    Scheduler& Timers() { return _scheduler; }

    // Frame
    void RunFrame(float unscaledDelta);
    void AddSystem(FrameStage stage, std::function<void()> system);
    // Raised after the destruction stage; the store commits here.
    void SetCommit(std::function<void()> commit) { _commit = std::move(commit); }
    int64_t FrameIndex() const { return _frame; }

private:
    friend class Node;
    friend class Component;

    void Register(Component& component);
    void RunStage(FrameStage stage);
    void RunFirstFrameHooks();
    void RunUpdates(void (Component::*hook)(float), uint8_t bit, float dt);
    void RunDestruction();
    void FreeGraveyard();
    void RebuildRootView();
    void Bury(std::unique_ptr<Node> node);

    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<Node*> _rootView;
    // The components that may use each frame hook, in creation order; by FrameHook bit.
    std::vector<Component*> _hookUsers[3];
    static constexpr uint8_t HookBit(int list) { return static_cast<uint8_t>(1 << list); }
    // The hooks found empty, by component type.
    std::unordered_map<std::type_index, uint8_t> _unusedHooksByType;
    // Made or enabled since the last first-frame pass, not started yet.
    std::vector<Component*> _pendingStart;
    std::vector<Ref<Node>> _nodesToDestroy;
    std::vector<Ref<Component>> _componentsToDestroy;
    std::vector<std::unique_ptr<Node>> _graveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    std::vector<std::function<void()>> _systems[static_cast<int>(FrameStage::Count)];
    std::function<void()> _commit;
    Scheduler _scheduler;
    Scene* _previous = nullptr;
    size_t _nodeCount = 0;
    uint64_t _freedNodes = 0;
    int64_t _frame = 0;
    float _fixedAccumulator = 0;
    bool _componentsDirty = false;
};

// Shorthands on the current scene.
inline void Destroy(Node* node) { Scene::Current().Destroy(node); }
inline void Destroy(Component* component) { Scene::Current().Destroy(component); }
template <class T>
void Destroy(const Ref<T>& ref) {
    if (ref) Destroy(ref.Get());
}
