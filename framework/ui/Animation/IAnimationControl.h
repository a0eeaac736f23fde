#pragma once
// What the framework asks of an animation: something that can be played, stopped, paused and waited on, and that
// says when it plays and when it has finished. Views play their In, Idle and Out animations through this, buttons
// wait for a screen's Out animation, and the tutorial flows wait on several at once.
//
// OnPlay and OnFinish are subjects: a subscriber keeps its token and may release it from inside the call, as the view
// and the button do when they want to hear the end once.
#include "engine/base/Signal.h"

namespace Quillon::UI::Animation {

class IAnimationWait {
public:
    virtual ~IAnimationWait() = default;
    virtual bool IsStop() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsFinish() const = 0;
};

class IAnimationControl : public IAnimationWait {
public:
    // The animation that plays, or that finished.
    Subject<IAnimationControl&>& OnPlay() { return _onPlay; }
    Subject<IAnimationControl&>& OnFinish() { return _onFinish; }

    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void SetInverseMode(bool inverse) = 0;
    virtual void SetLoopMode(bool loop) = 0;
    virtual bool IsInverseSupport() const = 0;
    virtual bool IsPauseSupport() const = 0;
    virtual bool IsLoopSupport() const = 0;
    // One frame.
    virtual void Update() = 0;

protected:
    void NotifyPlay() { _onPlay.Notify(*this); }
    void NotifyFinish() { _onFinish.Notify(*this); }

private:
    Subject<IAnimationControl&> _onPlay;
    Subject<IAnimationControl&> _onFinish;
};

// A control that gathers its tweens each time it plays, and can forget them.
class IAnimationResettable {
public:
    virtual ~IAnimationResettable() = default;
    virtual void ResetAll() = 0;
};

} // namespace Quillon::UI::Animation
