/*
 * Steps a list of float tweens that share one play state and direction but keep their own clocks.
 * Play rewinds them all, Update advances each clock and recomputes its value, and the effect stops
 * playing once every tween has finished. Callers read the results by the index they got when
 * adding.
 */
#include "framework/ui/Animation/AnimationEffect.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace Quillon::UI::Animation {

int AnimationEffect::AddValueAnimation(float valueFrom, float valueTo, float duration,
                                       std::shared_ptr<const IFunctionAnimation> func, float delay, float endDelay) {
    ValueAnimation value;
    value.Function = std::move(func);
    value.ID = static_cast<int>(valueAnimation.size());
    value.Value = valueFrom;
    value.Delay = delay;
    value.EndDelay = endDelay;
    value.ValueFrom = valueFrom;
    value.ValueTo = valueTo;
    value.Duration = duration;
    valueAnimation.push_back(std::move(value));
    return valueAnimation.back().ID;
}

void AnimationEffect::Play(bool inverse, bool loop) {
    isPlaying = true;
    isInverse = inverse;
    isLoop = loop;
    Reset(inverse);
}

void AnimationEffect::Stop() {
    isPlaying = false;
    isInverse = false;
    Reset(false);
}

void AnimationEffect::Reset(bool atEnd) {
    for (ValueAnimation& value : valueAnimation) {
        value.Time = 0;
        value.IsFinishAnim = false;
        // An inverse run begins at ValueTo, so a read before the first Update already gives the
        // right end.
        value.Value = atEnd ? value.ValueTo : value.ValueFrom;
    }
}

void AnimationEffect::Update() {
    if (!isPlaying) return;
    const float delta = ::Time::UnscaledDeltaTime();
    bool allFinished = true;
    for (ValueAnimation& value : valueAnimation) {
        if (value.IsFinishAnim) continue;
        value.Time += delta;
        float progress = 0;
        // With a delay of 0.2 and a duration of 0.5, a Time of 0.45 gives progress 0.5. The clamp
        // holds the end value through the end delay.
        if (value.Time >= value.Delay && value.Duration > 0)
            progress = std::clamp((value.Time - value.Delay) / value.Duration, 0.0f, 1.0f);
        const float x = isInverse ? 1 - progress : progress;
        if (value.Function) value.Value = value.Function->GetValue(value.ValueFrom, value.ValueTo, x);
        if (value.Time >= value.Delay + value.Duration + value.EndDelay) {
            // Each looping tween restarts on its own cycle, so tweens with different totals drift
            // apart.
            if (isLoop)
                value.Time = 0;
            else
                value.IsFinishAnim = true;
        }
        if (!value.IsFinishAnim) allFinished = false;
    }
    if (allFinished) isPlaying = false;
}

} // namespace Quillon::UI::Animation
