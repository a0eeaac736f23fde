#pragma once
// The harbour crane: on DoLoad it swings its hook down to the goods wagon, lifts the load over the quay and sets it
// down on the sailboat. The lift's clip raises three events in order, CraneTake, CraneDrop and CraneDropDone; each
// runs the seaport's callback, and the first two show and hide the load on the hook.
//
//     crane.OnCraneTake = [this] { _craneTake = true; };
//     crane.DoLoad();
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>

#include <functional>

class SeaportCrane : public Component, public AnimationEventReceiver {
public:
    // The lift from its start; the sound plays with it.
    void DoLoad();
    // Not in a transition, and not lifting.
    bool IsIdle() const;
    // Back to rest at once, with nothing on the hook.
    void CraneReset();

    // The lift's events, which the clip raises.
    void CraneTake();
    void CraneDrop();
    void CraneDropDone();
    void OnAnimationEvent(const AnimationEvent& event) override;

    Animator* GetAnimator() const { return _animator.Get(); }

    // Template
    // The load on the hook, and the rope it hangs from.
    Ref<Node> _package;
    Ref<Node> _wire;
    Ref<AudioSource> _sfx;

    std::function<void()> OnCraneTake;
    std::function<void()> OnCraneDrop;
    std::function<void()> OnCraneDropDone;

protected:
    void OnStart() override;
    void OnEnabled() override;

private:
    void ShowLoad(bool shown);
    Animator* FindAnimator();

    Ref<Animator> _animator;

public:
    BOOST_DESCRIBE_CLASS(SeaportCrane, (Component), (_package, _wire, _sfx), (), ())
};
