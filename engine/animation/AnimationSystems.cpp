#include "engine/animation/AnimationSystems.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace {
// The scene's stages hold the systems; this list only finds them. An entry expires with its scene, so a new scene
// made at the same address starts afresh.
std::vector<std::pair<const Scene*, std::weak_ptr<AnimationSystems>>>& Registry() {
    static std::vector<std::pair<const Scene*, std::weak_ptr<AnimationSystems>>> registry;
    return registry;
}

template <class T>
void Forget(std::vector<T*>& list, T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it != list.end()) *it = nullptr;
}

// Components that leave while the list runs are blanked and swept afterwards; those that join run from next frame.
template <class T, class F>
void RunEach(std::vector<T*>& list, F&& run) {
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
        if (T* item = list[i]) run(*item);
    std::erase(list, nullptr);
}

float FrameTime(bool unscaled) { return unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime(); }
} // namespace

AnimationSystems& AnimationSystems::Install(Scene& scene) {
    auto& registry = Registry();
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    for (auto& [owner, systems] : registry)
        if (owner == &scene) return *systems.lock();
    auto systems = std::make_shared<AnimationSystems>();
    scene.AddSystem(FrameStage::Animators, [systems] { systems->RunAnimators(); });
    scene.AddSystem(FrameStage::Tweens, [systems] { systems->RunTweens(); });
    scene.AddSystem(FrameStage::LateUpdates, [systems] { systems->RunParticles(); });
    registry.emplace_back(&scene, systems);
    return *systems;
}

std::vector<AnimationSystems*> AnimationSystems::All() {
    std::vector<AnimationSystems*> all;
    for (auto& entry : Registry())
        if (auto systems = entry.second.lock()) all.push_back(systems.get());
    return all;
}

void AnimationSystems::Add(Animator& animator) { _animators.push_back(&animator); }
void AnimationSystems::Remove(Animator& animator) { Forget(_animators, animator); }
void AnimationSystems::Add(ParticleSystem& system) { _particles.push_back(&system); }
void AnimationSystems::Remove(ParticleSystem& system) { Forget(_particles, system); }

void AnimationSystems::Add(std::shared_ptr<Tween> tween) {
    if (tween) _tweens.push_back(std::move(tween));
}

size_t AnimationSystems::AnimatorCount() const {
    return std::count_if(_animators.begin(), _animators.end(), [](auto* a) { return a != nullptr; });
}

size_t AnimationSystems::ParticleSystemCount() const {
    return std::count_if(_particles.begin(), _particles.end(), [](auto* p) { return p != nullptr; });
}

void AnimationSystems::RunAnimators() {
    RunEach(_animators, [](Animator& animator) { animator.Advance(FrameTime(animator.UnscaledTime)); });
}

void AnimationSystems::RunParticles() {
    RunEach(_particles, [](ParticleSystem& system) { system.Simulate(FrameTime(system.UnscaledTime)); });
}

void AnimationSystems::RunTweens() {
    // Copies keep each tween alive while it runs; tweens made by a callback first run next frame.
    auto running = _tweens;
    for (auto& tween : running)
        if (tween->IsActive() && !tween->_nested) tween->Step(FrameTime(tween->IsUnscaled()));
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive() || tween->_nested; });
}
