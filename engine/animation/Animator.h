#pragma once
// Plays an AnimatorController on its node: states joined by cross-faded transitions that triggers and integers drive,
// and keyframed clips that move the parts below the node and raise events. It runs in the animator stage whether or
// not anything is drawn, since machines take and drop products on its events.
//
//     <Animator Controller="Animations/Crusher"/>
//
// Events are delivered in time order and none is skipped, however long the step: a step over several events raises
// them all, and a looping clip that wraps raises those of the wrapped part too. Each goes to the active and enabled
// components of the node that implement AnimationEventReceiver, then to Events. A handler may set parameters, Play,
// or destroy the node; after Play or a new controller, the rest of the step is dropped.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Node;

// Implemented by components that act on the clip events of the animator on their node.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

class Animator : public Component {
public:
    // An asset path, "Animations/Crusher"; read on first use, and again whenever it changes.
    std::string Controller;
    // 0 pauses: no time passes, no transition is taken, no event is raised.
    float Speed = 1;
    bool UnscaledTime = false;

    // Parameters. A trigger stays set until a transition takes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Playback
    // Jumps to a state at once, ending any transition, and poses it. Events from that time on play with the next step.
    void Play(std::string_view state, float normalizedTime = 0);
    // While a transition runs, the current state is the one being left.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    bool IsInTransition() const;
    // The state a transition leads to; empty when there is none.
    const std::string& NextStateName() const;
    // Of the current state. It grows past 1 as a looping clip repeats and as a clip that does not loop waits at its
    // end.
    float NormalizedTime() const;

    // Assets
    // Replaces what the Controller field names, until the field changes.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Null when none is set or it could not be read.
    const AnimatorController* Asset() const;
    const std::vector<AnimationClip>& Clips() const;

    Subject<AnimationEvent> Events;

    // Moves time on by `seconds` (times Speed), takes the transitions that are due, raises the events passed and poses
    // the parts. The animator stage calls it every frame.
    void Advance(float seconds);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Playing {
        int state = -1;
        // Seconds of the state, times its speed; it only grows.
        float time = 0;
        // Within the clip: wraps with a loop, waits at the end otherwise.
        float local = 0;
        // The moment at `local` has not been played yet: a fresh state, a loop just wrapped.
        bool atStart = true;
    };
    struct Pending {
        float at; // seconds into the step
        const AnimationEvent* event;
    };

    bool Ready();
    const Animator& Loaded() const;
    void Reset(std::shared_ptr<const AnimatorController> controller);
    int Parameter(std::string_view name, ParameterType type) const;

    float Length(int state) const;
    float StateSpeed(int state) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool TakeTransition();
    void StartTransition(int index);
    float TimeToExit(int& exit, float& landing) const;
    void Move(Playing& playing, float step, float landing, std::vector<Pending>& events);
    bool Deliver(std::vector<Pending>& events, uint32_t plays);

    void ApplyPose();
    Node* Resolve(const AnimationTrack& track);
    void Drive(const AnimationTrack& track, const glm::vec4& from, const glm::vec4& to, float weight);
    glm::vec4 Current(const AnimationTrack& track);
    glm::quat Turn(const AnimationTrack& track, const glm::vec3& degrees);

    std::shared_ptr<const AnimatorController> _controller;
    std::string _loadedPath;
    std::vector<int> _values;
    Playing _current;
    Playing _next;
    bool _inTransition = false;
    float _fade = 0;
    float _fadeDuration = 0;
    // The values of the parts when a transition began, for tracks the state being left does not drive.
    std::vector<glm::vec4> _snapshot;
    // Bumped by Play and by a new controller, so that a step can tell it was overtaken.
    uint32_t _plays = 0;
    // The nodes of the controller's parts, as found, by a track's `part`; each was below this node when its shape
    // stood at `shape`, and is there still while it does.
    struct Part {
        Ref<Node> node;
        Node* below = nullptr;
        uint64_t shape = 0;
        // The last turn set from Euler degrees: most parts hold theirs, and making one costs three sines and cosines.
        glm::vec3 degrees{0};
        glm::quat turn{1, 0, 0, 0};
        bool turned = false;
    };
    std::vector<Part> _parts;
};
BOOST_DESCRIBE_STRUCT(Animator, (Component), (Controller, Speed, UnscaledTime))
