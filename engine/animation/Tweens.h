#pragma once
// Shorthands that make a tween and start it: on a node (in the node's scene, dying with the node), through the
// interfaces of TweenTargets.h, or on any value through a getter and a setter (in the current scene).
//
//     Tweens::LocalMove(lid, {0, 1.2f, 0}, 0.3f)->SetEase(Ease::OutBack);
//     Tweens::To([&] { return camera.Size; }, [&](float s) { camera.Size = s; }, 12, 0.5f)->SetTarget(camera);
//     auto intro = Tweens::MakeSequence();
//     intro->Append(Tweens::Scale(card, 1, 0.2f)).AppendInterval(0.1f).AppendCallback([this] { ShowReward(); });
#include "engine/animation/Tween.h"
#include "engine/animation/TweenTargets.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>

class Node;
class Object;
class Scene;

class Tweens {
public:
    // Any value; the start value is read when the tween starts (after its delay).
    static std::shared_ptr<Tween> To(std::function<float()> get, std::function<void(float)> set, float to,
                                     float duration);
    static std::shared_ptr<Tween> To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to,
                                     float duration);
    static std::shared_ptr<Tween> To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
                                     float duration);
    static std::shared_ptr<Tween> To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                                     float duration);
    // From a given value: a free float with its value on every step, a counter rolling up.
    static std::shared_ptr<Tween> FromTo(std::function<void(float)> set, float from, float to, float duration);
    static std::shared_ptr<Tween> FromTo(std::function<void(glm::vec2)> set, glm::vec2 from, glm::vec2 to,
                                         float duration);
    static std::shared_ptr<Tween> FromTo(std::function<void(glm::vec3)> set, glm::vec3 from, glm::vec3 to,
                                         float duration);
    static std::shared_ptr<Tween> FromTo(std::function<void(glm::vec4)> set, glm::vec4 from, glm::vec4 to,
                                         float duration);
    // The general form; see FunctionTween.
    static std::shared_ptr<Tween> Custom(float duration, std::function<void()> begin, std::function<void(float)> apply);
    static std::shared_ptr<Sequence> MakeSequence();

    // Nodes
    static std::shared_ptr<Tween> Move(Node& node, glm::vec3 world, float duration);
    static std::shared_ptr<Tween> LocalMove(Node& node, glm::vec3 local, float duration);
    static std::shared_ptr<Tween> Scale(Node& node, glm::vec3 scale, float duration);
    static std::shared_ptr<Tween> Scale(Node& node, float scale, float duration);
    // To local Euler angles in degrees, the shortest way round.
    static std::shared_ptr<Tween> Rotate(Node& node, glm::vec3 degrees, float duration);
    // By local Euler angles in degrees, whole turns included: a wheel, a spinner.
    static std::shared_ptr<Tween> RotateBy(Node& node, glm::vec3 degrees, float duration);
    // A shake that dies away and ends where it began. `vibrato` is the number of swings; `elasticity` (0..1) how far
    // the swings go back past the start.
    static std::shared_ptr<Tween> PunchPosition(Node& node, glm::vec3 punch, float duration, int vibrato = 10,
                                                float elasticity = 1);
    static std::shared_ptr<Tween> PunchScale(Node& node, glm::vec3 punch, float duration, int vibrato = 10,
                                             float elasticity = 1);
    // To a world position in `jumps` hops of `power` height.
    static std::shared_ptr<Tween> Jump(Node& node, glm::vec3 world, float power, int jumps, float duration);

    // Interfaces. The tween dies with the implementing object when that is an Object.
    static std::shared_ptr<Tween> Fade(Fadeable& target, float alpha, float duration);
    static std::shared_ptr<Tween> Color(Tintable& target, glm::vec4 color, float duration);
    static std::shared_ptr<Tween> AnchorMove(Anchorable& target, glm::vec2 position, float duration);

    // Kills the tweens of a target in every scene; with `complete` they first jump to their end. The number killed.
    static int Kill(const Object& target, bool complete = false);
    static bool IsTweening(const Object& target);

    // Starts a tween made by hand in a scene's tween stage.
    static std::shared_ptr<Tween> Run(std::shared_ptr<Tween> tween, Scene& scene);
    // The punches' offset at a progress, as a fraction of the punch.
    static float PunchWave(float progress, int vibrato, float elasticity);
};
