#pragma once
// Runs the animators, tweens and particle systems of a scene in its frame: animators and their events in the animator
// stage, tweens in the tween stage, particles after the late updates. They run whether or not anything is drawn.
#include <cstddef>
#include <memory>
#include <vector>

class Animator;
class ParticleSystem;
class Scene;
class Tween;

class AnimationSystems {
public:
    // Hooks the stages into the scene's frame; later calls return the same systems. The host installs them when it
    // makes the scene; animators, particle systems and tweens also install them on first use.
    static AnimationSystems& Install(Scene& scene);
    // Those of every live scene.
    static std::vector<AnimationSystems*> All();

    // Enabled components, in the order they were enabled.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    // A tween that runs on its own from the next tween stage.
    void Add(std::shared_ptr<Tween> tween);
    // Those running on their own; killed ones leave at the next tween stage.
    const std::vector<std::shared_ptr<Tween>>& RunningTweens() const { return _tweens; }
    size_t AnimatorCount() const;
    size_t ParticleSystemCount() const;

private:
    void RunAnimators();
    void RunTweens();
    void RunParticles();

    std::vector<Animator*> _animators;
    std::vector<ParticleSystem*> _particles;
    std::vector<std::shared_ptr<Tween>> _tweens;
};
