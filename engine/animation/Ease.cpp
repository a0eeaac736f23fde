/*
 * Turns a tween's even progress into eased progress. ApplyEase answers both ends itself and passes
 * only values strictly between 0 and 1 to Shape, whose square roots rely on that range.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Pi = 3.14159265358979f;
constexpr float Overshoot = 1.70158f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    // The comma expression first measures t from the middle of this arc, then squares it. At t =
    // 0.5 the shift by 1.5 / 2.75 leaves about -0.045, and the result is about 0.766.
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float Shape(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * Pi)) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::OutQuint: {
        const float u = 1 - t;
        return 1 - u * u * u * u * u;
    }
    case Ease::InBack:
        // Below 0 until t reaches about 0.63, so users of the result must accept values outside
        // 0..1.
        return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + u * u * ((Overshoot + 1) * u + Overshoot);
    }
    case Ease::InOutBack: {
        constexpr float s = Overshoot * 1.525f;
        if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
        float u = 2 * t - 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}
} // namespace

float ApplyEase(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(t > 0)) return 0;
    // The elastic formula would give about 1.0005 at t = 1, so the end is returned directly.
    if (t >= 1) return 1;
    return Shape(ease, t);
}
