#pragma once
// A small value-tween engine: a few floats, each moving from a start to an end over its duration after a delay, then
// resting for an end delay, along its own curve; forward or inverse, once or looping. Time is the engine's unscaled
// frame time, so tweens go on while the game's time scale changes. Its owner calls Update once a frame.
#include "framework/ui/Animation/FunctionAnimation.h"

#include <memory>
#include <vector>

namespace Quillon::UI::Animation {

struct ValueAnimation {
    std::shared_ptr<const IFunctionAnimation> Function;
    int ID = 0;
    float Value = 0;
    // Seconds since the current cycle began.
    float Time = 0;
    float Delay = 0;
    float EndDelay = 0;
    float ValueFrom = 0;
    float ValueTo = 0;
    float Duration = 0;
    bool IsFinishAnim = false;
};

class AnimationEffect {
public:
    // Its index, which is also its ID.
    int AddValueAnimation(float valueFrom, float valueTo, float duration,
                          std::shared_ptr<const IFunctionAnimation> func, float delay, float endDelay);
    float GetAnimationValue(int id) const { return valueAnimation.at(static_cast<size_t>(id)).Value; }

    void Play(bool inverse, bool loop);
    // Every value back at its start.
    void Stop();
    void Pause() { isPlaying = false; }
    void Resume() { isPlaying = true; }
    bool IsPlaying() const { return isPlaying; }
    void ClearAllAnimation() { valueAnimation.clear(); }

    // One frame; nothing while not playing.
    void Update();

private:
    void Reset(bool atEnd);

    std::vector<ValueAnimation> valueAnimation;
    bool isPlaying = false;
    bool isLoop = false;
    bool isInverse = false;
};

} // namespace Quillon::UI::Animation
