#pragma once
// Things to poll while an animation runs: one state set by hand, or several animations at once.
#include "framework/ui/Animation/IAnimationControl.h"

#include <vector>

namespace Quillon::UI::Animation {

enum class AnimationWaitState { Stop = 0, Playing = 1, Finish = 2 };

class AnimationWait : public IAnimationWait {
public:
    void SetState(AnimationWaitState value) { state = value; }
    bool IsStop() const override { return state == AnimationWaitState::Stop; }
    bool IsPlaying() const override { return state == AnimationWaitState::Playing; }
    bool IsFinish() const override { return state == AnimationWaitState::Finish; }

private:
    AnimationWaitState state = AnimationWaitState::Stop;
};

// Playing while any member plays; finished, and stopped, when every member is. The members are not owned.
class MultiAnimationWait : public IAnimationWait {
public:
    void Add(const IAnimationWait* wait) {
        if (wait) listAnimation.push_back(wait);
    }
    void Clear() { listAnimation.clear(); }
    bool IsPlaying() const override {
        for (const IAnimationWait* wait : listAnimation)
            if (wait->IsPlaying()) return true;
        return false;
    }
    bool IsFinish() const override {
        for (const IAnimationWait* wait : listAnimation)
            if (!wait->IsFinish()) return false;
        return true;
    }
    bool IsStop() const override {
        for (const IAnimationWait* wait : listAnimation)
            if (!wait->IsStop()) return false;
        return true;
    }

private:
    std::vector<const IAnimationWait*> listAnimation;
};

} // namespace Quillon::UI::Animation
