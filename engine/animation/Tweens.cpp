/*
 * Builds the ready-made tweens, nearly all from two functions: one reads the start value when the
 * tween starts, the other mixes it with the end value and writes the result. The two share the
 * start value through a shared_ptr. Node tweens run in their node's scene with the node as target,
 * while value and interface tweens run in the current scene. Both ways end in Run, which hands the
 * tween to the scene's AnimationSystems. Kill and IsTweening search those systems for tweens by
 * target.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {
constexpr float Pi = 3.14159265358979f;

template <class T>
T Mix(const T& from, const T& to, float p) {
    return from + (to - from) * p;
}

std::shared_ptr<Tween> RunInCurrent(std::shared_ptr<Tween> tween) {
    // Without a scene the tween is still returned, so that a caller chaining settings on it does
    // not meet a null pointer, but it is not handed to anything that would step it.
    if (!Scene::HasCurrent()) {
        Log::Error("A tween was made with no scene to run it");
        return tween;
    }
    return Tweens::Run(std::move(tween), Scene::Current());
}

template <class T>
std::shared_ptr<Tween> MakeTo(std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    // On the heap because both functions need the same value: `begin` stores it and `apply` reads
    // it, and a plain capture would give each its own copy. Reading it at the start rather than
    // here lets a delayed tween set off from wherever the value has got to by then. Without a
    // getter it stays zero.
    auto from = std::make_shared<T>();
    auto begin = [get = std::move(get), from] {
        if (get) *from = get();
    };
    auto apply = [set = std::move(set), from, to](float p) {
        if (set) set(Mix(*from, to, p));
    };
    return RunInCurrent(std::make_shared<FunctionTween>(duration, std::move(begin), std::move(apply)));
}

template <class T>
std::shared_ptr<Tween> MakeFromTo(std::function<void(T)> set, T from, T to, float duration) {
    auto apply = [set = std::move(set), from, to](float p) {
        if (set) set(Mix(from, to, p));
    };
    return RunInCurrent(std::make_shared<FunctionTween>(duration, nullptr, std::move(apply)));
}

// A node's own tween: it runs in the node's scene and dies with the node.
std::shared_ptr<Tween> OnNode(Node& node, float duration, std::function<void()> begin,
                              std::function<void(float)> apply) {
    auto tween = std::make_shared<FunctionTween>(duration, std::move(begin), std::move(apply));
    tween->SetTarget(node);
    return Tweens::Run(std::move(tween), node.GetScene());
}

// Callers name T explicitly. It could not be deduced from the lambdas they pass, which turn into
// these function pointers by conversion.
template <class T>
std::shared_ptr<Tween> NodeValue(Node& node, T to, float duration, T (*get)(const Node&), void (*set)(Node&, T)) {
    // The functions test this Ref on each call, so a node destroyed before its tween is killed is
    // left alone.
    Ref<Node> ref(node);
    auto from = std::make_shared<T>();
    return OnNode(
        node, duration,
        [ref, from, get] {
            if (ref) *from = get(*ref);
        },
        [ref, from, to, set](float p) {
            if (ref) set(*ref, Mix(*from, to, p));
        });
}

std::shared_ptr<Tween> Punch(Node& node, glm::vec3 punch, float duration, int vibrato, float elasticity, bool scale) {
    Ref<Node> ref(node);
    auto start = std::make_shared<glm::vec3>();
    auto tween = OnNode(
        node, duration,
        [ref, start, scale] {
            if (ref) *start = scale ? ref->LocalScale() : ref->LocalPosition();
        },
        [ref, start, punch, vibrato, elasticity, scale](float p) {
            if (!ref) return;
            glm::vec3 value = *start + punch * Tweens::PunchWave(p, vibrato, elasticity);
            scale ? ref->SetLocalScale(value) : ref->SetLocalPosition(value);
        });
    // PunchWave already shapes the motion over time. The default OutQuad would squeeze the swings
    // together near the beginning.
    tween->SetEase(Ease::Linear);
    return tween;
}

// A tween on something that may not be an Object: it dies with it when it is one.
std::shared_ptr<Tween> OnInterface(const Object* object, float duration, std::function<void()> begin,
                                   std::function<void(float)> apply) {
    auto tween = std::make_shared<FunctionTween>(duration, std::move(begin), std::move(apply));
    // Without an Object there is no target to end the tween, so whatever is behind the interface
    // must outlive it or the caller must kill it.
    if (object) tween->SetTarget(*object);
    return RunInCurrent(std::move(tween));
}
} // namespace

// Swings that die away: `vibrato` half waves, the backward ones shortened by `elasticity`.
float Tweens::PunchWave(float progress, int vibrato, float elasticity) {
    // With a vibrato of 10, progress 0.05 is the top of the first half wave, 1 * 0.95 = 0.95.
    // Progress 0.15 is the bottom of the second: with an elasticity of 0.5 it gives -0.5 * 0.85 =
    // -0.425. An elasticity of 0 leaves the backward halves flat. The last factor reaches 0 at
    // progress 1, so a punch ends exactly where it began.
    float wave = std::sin(progress * static_cast<float>(std::max(vibrato, 1)) * Pi);
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return wave * (1 - progress);
}

std::shared_ptr<Tween> Tweens::Run(std::shared_ptr<Tween> tween, Scene& scene) {
    // Passed as a copy, not moved, because the same handle is returned to the caller.
    AnimationSystems::Install(scene).Add(tween);
    return tween;
}

// ---- Any value ---------------------------------------------------------------------------------------------------

std::shared_ptr<Tween> Tweens::To(std::function<float()> get, std::function<void(float)> set, float to,
                                  float duration) {
    // To, FromTo and Custom set no target. Until the caller uses SetTarget, Kill and IsTweening do
    // not find these tweens by object, and whatever their functions capture must live as long as
    // they run.
    return MakeTo(std::move(get), std::move(set), to, duration);
}

std::shared_ptr<Tween> Tweens::To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to,
                                  float duration) {
    return MakeTo(std::move(get), std::move(set), to, duration);
}

std::shared_ptr<Tween> Tweens::To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
                                  float duration) {
    return MakeTo(std::move(get), std::move(set), to, duration);
}

std::shared_ptr<Tween> Tweens::To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                                  float duration) {
    return MakeTo(std::move(get), std::move(set), to, duration);
}

std::shared_ptr<Tween> Tweens::FromTo(std::function<void(float)> set, float from, float to, float duration) {
    return MakeFromTo(std::move(set), from, to, duration);
}

std::shared_ptr<Tween> Tweens::FromTo(std::function<void(glm::vec2)> set, glm::vec2 from, glm::vec2 to,
                                      float duration) {
    return MakeFromTo(std::move(set), from, to, duration);
}

std::shared_ptr<Tween> Tweens::FromTo(std::function<void(glm::vec3)> set, glm::vec3 from, glm::vec3 to,
                                      float duration) {
    return MakeFromTo(std::move(set), from, to, duration);
}

std::shared_ptr<Tween> Tweens::FromTo(std::function<void(glm::vec4)> set, glm::vec4 from, glm::vec4 to,
                                      float duration) {
    return MakeFromTo(std::move(set), from, to, duration);
}

std::shared_ptr<Tween> Tweens::Custom(float duration, std::function<void()> begin, std::function<void(float)> apply) {
    return RunInCurrent(std::make_shared<FunctionTween>(duration, std::move(begin), std::move(apply)));
}

std::shared_ptr<Sequence> Tweens::MakeSequence() {
    auto sequence = std::make_shared<Sequence>();
    // The result is dropped because it is a plain Tween handle; the caller needs the Sequence type
    // to go on adding entries.
    RunInCurrent(sequence);
    return sequence;
}

// ---- Nodes -------------------------------------------------------------------------------------------------------

std::shared_ptr<Tween> Tweens::Move(Node& node, glm::vec3 world, float duration) {
    // Writes a world position at each step, so a parent that moves meanwhile does not carry the
    // node along, as it does with LocalMove.
    return NodeValue<glm::vec3>(
        node, world, duration, [](const Node& n) { return n.Position(); },
        [](Node& n, glm::vec3 p) { n.SetPosition(p); });
}

std::shared_ptr<Tween> Tweens::LocalMove(Node& node, glm::vec3 local, float duration) {
    return NodeValue<glm::vec3>(
        node, local, duration, [](const Node& n) { return n.LocalPosition(); },
        [](Node& n, glm::vec3 p) { n.SetLocalPosition(p); });
}

std::shared_ptr<Tween> Tweens::Scale(Node& node, glm::vec3 scale, float duration) {
    return NodeValue<glm::vec3>(
        node, scale, duration, [](const Node& n) { return n.LocalScale(); },
        [](Node& n, glm::vec3 s) { n.SetLocalScale(s); });
}

std::shared_ptr<Tween> Tweens::Scale(Node& node, float scale, float duration) {
    return Scale(node, glm::vec3(scale), duration);
}

std::shared_ptr<Tween> Tweens::Rotate(Node& node, glm::vec3 degrees, float duration) {
    Ref<Node> ref(node);
    auto from = std::make_shared<glm::quat>();
    const glm::quat to(glm::radians(degrees));
    return OnNode(
        node, duration,
        [ref, from] {
            if (ref) *from = ref->LocalRotation();
        },
        [ref, from, to](float p) {
            // slerp takes the shorter way round. From no rotation, 270 degrees about one axis
            // turns 90 the other way, and 360 does not turn at all; RotateBy is the one for long
            // or full turns.
            if (ref) ref->SetLocalRotation(glm::slerp(*from, to, p));
        });
}

std::shared_ptr<Tween> Tweens::RotateBy(Node& node, glm::vec3 degrees, float duration) {
    Ref<Node> ref(node);
    auto from = std::make_shared<glm::quat>();
    return OnNode(
        node, duration,
        [ref, from] {
            if (ref) *from = ref->LocalRotation();
        },
        [ref, from, degrees](float p) {
            // The angle is scaled before the quaternion is made, so whole turns survive: 720
            // degrees at p = 0.25 is a half turn, and the node goes round twice. Multiplying on
            // the right turns about the node's own axes as they stood at the start.
            if (ref) ref->SetLocalRotation(*from * glm::quat(glm::radians(degrees * p)));
        });
}

std::shared_ptr<Tween> Tweens::PunchPosition(Node& node, glm::vec3 punch, float duration, int vibrato,
                                             float elasticity) {
    return Punch(node, punch, duration, vibrato, elasticity, false);
}

std::shared_ptr<Tween> Tweens::PunchScale(Node& node, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, punch, duration, vibrato, elasticity, true);
}

std::shared_ptr<Tween> Tweens::Jump(Node& node, glm::vec3 world, float power, int jumps, float duration) {
    Ref<Node> ref(node);
    auto from = std::make_shared<glm::vec3>();
    const float hops = static_cast<float>(std::max(jumps, 1));
    auto tween = OnNode(
        node, duration,
        [ref, from] {
            if (ref) *from = ref->Position();
        },
        [ref, from, world, power, hops](float p) {
            if (!ref) return;
            // How far the current hop has got, 0..1. With two jumps, p = 0.25 gives f = 0.5, and
            // the height added to the straight line is 4 * power * 0.25 = power, the peak. At p =
            // 0.5 and p = 1, f is 0 and the node is on the line, so the last hop lands on `world`
            // itself.
            const float f = p * hops - std::floor(p * hops);
            glm::vec3 position = Mix(*from, world, p);
            position.y += 4 * power * f * (1 - f);
            ref->SetPosition(position);
        });
    // Linear gives each hop the same time; OutQuad would rush the first ones and drag out the
    // last.
    tween->SetEase(Ease::Linear);
    return tween;
}

// ---- Interfaces --------------------------------------------------------------------------------------------------

namespace {
// A tween of one value that an interface of another folder reads and writes: read at the start, and left alone once
// the object behind the interface is gone.
template <class Interface, class V, class Get, class Set>
std::shared_ptr<Tween> InterfaceTween(Interface& target, V to, float duration, Get get, Set set) {
    // A cast across to an unrelated base, possible because the interfaces are polymorphic. It
    // gives null when the target is not an Object.
    auto* object = dynamic_cast<const Object*>(&target);
    Ref<const Object> alive(object);
    auto* subject = &target;
    auto from = std::make_shared<V>();
    // With no Object there is nothing to watch, so the target counts as alive; testing the Ref
    // alone would keep such a tween from ever writing.
    auto live = [alive, object] { return !object || alive; };
    return OnInterface(
        object, duration,
        [subject, get, from, live] {
            if (live()) *from = get(*subject);
        },
        [subject, set, from, to, live](float p) {
            if (live()) set(*subject, Mix(*from, to, p));
        });
}
} // namespace

// The tween's target is the object that implements the interface, not the node it sits on, so Kill
// and IsTweening must be given that object. A TweenPlayer's fade has the node as its target
// instead.
std::shared_ptr<Tween> Tweens::Fade(Fadeable& target, float alpha, float duration) {
    return InterfaceTween(
        target, alpha, duration, [](Fadeable& t) { return t.FadeAlpha(); },
        [](Fadeable& t, float v) { t.SetFadeAlpha(v); });
}

std::shared_ptr<Tween> Tweens::Color(Tintable& target, glm::vec4 color, float duration) {
    return InterfaceTween(
        target, color, duration, [](Tintable& t) { return t.TintColor(); },
        [](Tintable& t, const glm::vec4& v) { t.SetTintColor(v); });
}

std::shared_ptr<Tween> Tweens::AnchorMove(Anchorable& target, glm::vec2 position, float duration) {
    return InterfaceTween(
        target, position, duration, [](Anchorable& t) { return t.AnchorPosition(); },
        [](Anchorable& t, const glm::vec2& v) { t.SetAnchorPosition(v); });
}

// ---- Killing -----------------------------------------------------------------------------------------------------

int Tweens::Kill(const Object& target, bool complete) {
    int killed = 0;
    for (AnimationSystems* systems : AnimationSystems::All()) {
        // A copy, because Kill runs callbacks, and these may start or end tweens while the loop
        // goes on.
        auto tweens = systems->RunningTweens();
        for (auto& tween : tweens) {
            // Tested at each turn: a callback of an earlier kill may have ended this tween
            // already, and it must not be counted.
            if (!tween->IsActive() || !tween->IsTarget(target)) continue;
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

// Tells whether a tween exists rather than whether it moves: IsActive rules out killed tweens and
// does not look at pausing.
bool Tweens::IsTweening(const Object& target) {
    for (AnimationSystems* systems : AnimationSystems::All())
        for (auto& tween : systems->RunningTweens())
            if (tween->IsActive() && tween->IsTarget(target)) return true;
    return false;
}
