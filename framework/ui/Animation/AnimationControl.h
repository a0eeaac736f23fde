#pragma once
// The animation a screen asset plays on a node: the behaviours beside it add their element tweens each time it
// plays; it plays them all, moves them on every frame, and says it has finished while all of them are (every frame,
// so a subscriber that wants one call releases itself). A control can also stand for a clip of the node's animator.
//
//     <Node name="Card"><AnimationControl/><ScaleAnimation entities="Panel|FromScale|0 0"/></Node>
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "framework/ui/Animation/IAnimationControl.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillon::UI::Animation {

class AnimationControl : public Component, public IAnimationControl, public IAnimationResettable {
public:
    // Takes the control's modes, joins the list, and plays at once when asked. Adding the control to itself does
    // nothing.
    IAnimationControl* Add(std::unique_ptr<IAnimationControl> anim, bool play);

    void Play() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void SetInverseMode(bool inverse) override;
    void SetLoopMode(bool loop) override;
    // Back to forward, no finish subscribers, no animations; the loop mode stays.
    void ResetAll() override;
    bool IsInverseSupport() const override { return true; }
    bool IsPauseSupport() const override { return true; }
    bool IsLoopSupport() const override { return true; }
    bool IsPlaying() const override;
    bool IsFinish() const override;
    bool IsStop() const override { return !IsPlaying(); }
    void Update() override;

    size_t Count() const { return listAnimation.size(); }

protected:
    void OnUpdate(float /*deltaTime*/) override { Update(); }

    std::vector<std::unique_ptr<IAnimationControl>> listAnimation;
    bool inverseMode = false;
    bool loopMode = false;

private:
    // Animations dropped while the list is being stepped live until the step is over.
    std::vector<std::unique_ptr<IAnimationControl>> _dropped;
    bool _updating = false;

public:
    BOOST_DESCRIBE_CLASS(AnimationControl, (Component), (), (), ())
};

// A state of the node's animator, played by name. It never reports a finish of its own.
class EngineAnimationControl : public IAnimationControl {
public:
    EngineAnimationControl(Animator& animation, std::string clipName);

    void Play() override;
    void Stop() override;
    void Pause() override {}
    void Resume() override {}
    void SetInverseMode(bool) override {}
    void SetLoopMode(bool) override {}
    bool IsInverseSupport() const override { return false; }
    bool IsPauseSupport() const override { return false; }
    bool IsLoopSupport() const override { return false; }
    // In its state and not yet at the end of a clip that does not loop.
    bool IsPlaying() const override;
    bool IsStop() const override { return !IsPlaying(); }
    bool IsFinish() const override { return !IsPlaying(); }
    void Update() override {}

private:
    Ref<Animator> animation;
    std::string clipName;
    bool _played = false;
    // The animator's speed before a stop, given back on the next play.
    float _speed = 1;
};

// A control over one state of an animator, set up on its first frame.
class AnimationClipControl : public AnimationControl {
public:
    Ref<Animator> animation;
    std::string clipName;

protected:
    void OnStart() override;

public:
    BOOST_DESCRIBE_CLASS(AnimationClipControl, (AnimationControl), (animation, clipName), (), ())
};

} // namespace Quillon::UI::Animation
