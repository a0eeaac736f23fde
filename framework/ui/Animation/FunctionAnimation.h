#pragma once
// The curve a value tween follows: the value at progress t (0 to 1) between a start and an end.
#include "engine/animation/AnimationClip.h"
#include "framework/ui/Animation/EasingFunction.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Quillon::UI::Animation {

class IFunctionAnimation {
public:
    virtual ~IFunctionAnimation() = default;
    virtual float GetValue(float start, float end, float t) const = 0;
};

// One of the named easing curves.
class EasingFunctionAnimation : public IFunctionAnimation {
public:
    explicit EasingFunctionAnimation(EasingFunction::Ease ease) : func(EasingFunction::GetEasingFunction(ease)) {}
    // An unknown curve stands still at the start.
    float GetValue(float start, float end, float t) const override { return func ? func(start, end, t) : start; }

private:
    EasingFunction::Function func;
};

// A curve drawn by a designer as keys of (progress, factor).
class CurveFunctionAnimation : public IFunctionAnimation {
public:
    explicit CurveFunctionAnimation(std::vector<Keyframe> curve) : curveAnimation(std::move(curve)) {}
    float GetValue(float start, float end, float t) const override {
        return start + (end - start) * SampleKeyframes(curveAnimation, t, Interpolation::Smooth).x;
    }

private:
    std::vector<Keyframe> curveAnimation;
};

// An arch: leaves the start, peaks at the end halfway, and comes back.
class SinFunctionAnimation : public IFunctionAnimation {
public:
    float GetValue(float start, float end, float t) const override {
        return start + (end - start) * std::sin(std::numbers::pi_v<float> * t);
    }
};

} // namespace Quillon::UI::Animation
