/*
 * Holds the easing curves as plain functions of a start s, an end e and a progress v, and hands
 * one out by its enum value. The In curves begin slowly, the Out curves end slowly, and the InOut
 * curves join two half-size pieces at the middle. Only Linear and Spring clamp v; the others
 * expect it between 0 and 1 already. Back, elastic and spring curves pass outside the range from s
 * to e on the way, so whatever takes the value must accept that.
 */
#include "framework/ui/Animation/EasingFunction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Quillon::UI::Animation {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Back = 1.70158f;
constexpr float BackInOut = Back * 1.525f;
constexpr float ElasticPeriod = 0.3f;
// A quarter of a period makes Wave(0) equal -1, which is what brings InElastic to e, OutElastic to
// s and both halves of InOutElastic to the midpoint.
constexpr float ElasticPhase = ElasticPeriod / 4;

float InQuad(float s, float e, float v) { return (e - s) * v * v + s; }
float OutQuad(float s, float e, float v) { return -(e - s) * v * (v - 2) + s; }
// Doubling v gives each half its own unit of progress. From 0 to 100 at v = 0.75, w is 1.5 and the
// second branch gives 87.5.
float InOutQuad(float s, float e, float v) {
    const float d = e - s, w = v * 2;
    if (w < 1) return d / 2 * w * w + s;
    return -d / 2 * ((w - 1) * (w - 3) - 1) + s;
}
float InCubic(float s, float e, float v) { return (e - s) * v * v * v + s; }
// The shift makes u run from -1 to 0, so the curve is the In shape turned round: from 0 to 100 at
// v = 0.5, u is -0.5 and the result is 87.5.
float OutCubic(float s, float e, float v) {
    const float u = v - 1;
    return (e - s) * (u * u * u + 1) + s;
}
float InOutCubic(float s, float e, float v) {
    const float d = e - s, w = v * 2;
    if (w < 1) return d / 2 * w * w * w + s;
    const float u = w - 2;
    return d / 2 * (u * u * u + 2) + s;
}
float InQuart(float s, float e, float v) { return (e - s) * v * v * v * v + s; }
// An even power loses the sign of u, so the quartic curves negate the distance where the cubic and
// quintic ones do not.
float OutQuart(float s, float e, float v) {
    const float u = v - 1;
    return -(e - s) * (u * u * u * u - 1) + s;
}
float InOutQuart(float s, float e, float v) {
    const float d = e - s, w = v * 2;
    if (w < 1) return d / 2 * w * w * w * w + s;
    const float u = w - 2;
    return -d / 2 * (u * u * u * u - 2) + s;
}
float InQuint(float s, float e, float v) { return (e - s) * v * v * v * v * v + s; }
float OutQuint(float s, float e, float v) {
    const float u = v - 1;
    return (e - s) * (u * u * u * u * u + 1) + s;
}
float InOutQuint(float s, float e, float v) {
    const float d = e - s, w = v * 2;
    if (w < 1) return d / 2 * w * w * w * w * w + s;
    const float u = w - 2;
    return d / 2 * (u * u * u * u * u + 2) + s;
}
float InSine(float s, float e, float v) {
    const float d = e - s;
    return -d * std::cos(v * (Pi / 2)) + d + s;
}
float OutSine(float s, float e, float v) { return (e - s) * std::sin(v * (Pi / 2)) + s; }
float InOutSine(float s, float e, float v) { return -(e - s) / 2 * (std::cos(Pi * v) - 1) + s; }
float InExpo(float s, float e, float v) { return (e - s) * std::pow(2.0f, 10 * (v - 1)) + s; }
float OutExpo(float s, float e, float v) { return (e - s) * (-std::pow(2.0f, -10 * v) + 1) + s; }
float InOutExpo(float s, float e, float v) {
    const float d = e - s, w = v * 2;
    if (w < 1) return d / 2 * std::pow(2.0f, 10 * (w - 1)) + s;
    return d / 2 * (-std::pow(2.0f, -10 * (w - 1)) + 2) + s;
}
// Above v = 1 the root would be taken of a negative number and give NaN, so v must not overshoot.
float InCirc(float s, float e, float v) { return -(e - s) * (std::sqrt(1 - v * v) - 1) + s; }
float OutCirc(float s, float e, float v) {
    const float u = v - 1;
    return (e - s) * std::sqrt(1 - u * u) + s;
}
float InOutCirc(float s, float e, float v) {
    const float d = e - s, w = v * 2;
    if (w < 1) return -d / 2 * (std::sqrt(1 - w * w) - 1) + s;
    const float u = w - 2;
    return d / 2 * (std::sqrt(1 - u * u) + 1) + s;
}
float Linear(float s, float e, float v) { return s + (e - s) * std::clamp(v, 0.0f, 1.0f); }
float Spring(float s, float e, float v) {
    // The clamp also keeps 1 - v from going negative, where the fractional power would give NaN.
    // The sine is 0 at the start and the power is 0 at the end, so the curve meets s and e.
    v = std::clamp(v, 0.0f, 1.0f);
    v = (std::sin(v * Pi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f) + v) * (1 + 1.2f * (1 - v));
    return s + (e - s) * v;
}
// Four arcs of one parabola. As 7.5625 is 2.75 squared, the first reaches e exactly at v = 1 /
// 2.75; the later ones are shifted to their own low points at 0.75, 0.9375 and 0.984375 of the
// distance. From 0 to 100 at v = 0.5, the second arc gives about 76.6.
float OutBounce(float s, float e, float v) {
    const float d = e - s;
    if (v < 1 / 2.75f) return d * (7.5625f * v * v) + s;
    if (v < 2 / 2.75f) {
        v -= 1.5f / 2.75f;
        return d * (7.5625f * v * v + 0.75f) + s;
    }
    if (v < 2.5f / 2.75f) {
        v -= 2.25f / 2.75f;
        return d * (7.5625f * v * v + 0.9375f) + s;
    }
    v -= 2.625f / 2.75f;
    return d * (7.5625f * v * v + 0.984375f) + s;
}
float InBounce(float s, float e, float v) {
    const float d = e - s;
    return d - OutBounce(0, d, 1 - v) + s;
}
float InOutBounce(float s, float e, float v) {
    const float d = e - s;
    // Both halves are computed from 0, so that s is added once and is not halved with the rest.
    if (v < 0.5f) return InBounce(0, d, v * 2) * 0.5f + s;
    return OutBounce(0, d, v * 2 - 1) * 0.5f + d * 0.5f + s;
}
// Dips behind the start first: from 0 to 100 at v = 0.5 it gives about -8.8, and OutBack gives
// about 108.8.
float InBack(float s, float e, float v) { return (e - s) * v * v * ((Back + 1) * v - Back) + s; }
float OutBack(float s, float e, float v) {
    const float u = v - 1;
    return (e - s) * (u * u * ((Back + 1) * u + Back) + 1) + s;
}
float InOutBack(float s, float e, float v) {
    const float d = e - s, w = v * 2;
    if (w < 1) return d / 2 * (w * w * ((BackInOut + 1) * w - BackInOut)) + s;
    const float u = w - 2;
    return d / 2 * (u * u * ((BackInOut + 1) * u + BackInOut) + 2) + s;
}
float Wave(float u) { return std::sin((u - ElasticPhase) * (2 * Pi) / ElasticPeriod); }
float InElastic(float s, float e, float v) {
    // The decaying power never reaches 0, so the far end would be missed slightly; the exact tests
    // pin both ends.
    if (v == 0) return s;
    if (v == 1) return e;
    const float d = e - s, u = v - 1;
    return -(d * std::pow(2.0f, 10 * u) * Wave(u)) + s;
}
float OutElastic(float s, float e, float v) {
    if (v == 0) return s;
    if (v == 1) return e;
    const float d = e - s;
    return d * std::pow(2.0f, -10 * v) * Wave(v) + d + s;
}
float InOutElastic(float s, float e, float v) {
    if (v == 0) return s;
    const float d = e - s, w = v * 2;
    if (w == 2) return e;
    const float u = w - 1;
    if (w < 1) return -0.5f * (d * std::pow(2.0f, 10 * u) * Wave(u)) + s;
    return d * std::pow(2.0f, -10 * u) * Wave(u) * 0.5f + d + s;
}

// Indexed by the number of the Ease value, so the order here must follow that enum. With too few
// entries the array still compiles and ends in null pointers.
constexpr std::array<EasingFunction::Function, 32> Functions = {
    InQuad,     OutQuad,     InOutQuad, InCubic,    OutCubic,  InOutCubic, InQuart,    OutQuart,
    InOutQuart, InQuint,     OutQuint,  InOutQuint, InSine,    OutSine,    InOutSine,  InExpo,
    OutExpo,    InOutExpo,   InCirc,    OutCirc,    InOutCirc, Linear,     Spring,     InBounce,
    OutBounce,  InOutBounce, InBack,    OutBack,    InOutBack, InElastic,  OutElastic, InOutElastic,
};

} // namespace

// A number outside the table, such as -1 or 32, gives nullptr, so the result must be tested before
// it is called.
EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
    const int index = static_cast<int>(ease);
    if (index < 0 || index >= static_cast<int>(Functions.size())) return nullptr;
    return Functions[static_cast<size_t>(index)];
}

} // namespace Quillon::UI::Animation
