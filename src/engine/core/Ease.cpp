/*
 * Computes easing curves from a few basic "in" shapes, with Out and InOut deriving the other forms
 * by mirroring. Bounce goes the other way: its "out" form is the one written down and InBounce
 * mirrors that. EaseValue is the entry point; it clamps the progress and settles both ends itself,
 * so Curve sees only values strictly between 0 and 1.
 */
#include "engine/core/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rn {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// With this value InBack dips to about -0.1 near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticPeriodInOut = 2.0f * kPi / 4.5f;

// The in-out form of any "in" curve: the first half eases in, the second mirrors it.
template <class In>
float InOut(float t, In in) {
    // Quadratic example: t = 0.25 gives 0.5² / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. The
    // halves meet at 0.5 because the "in" curves reach 1 at t = 1.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

// Runs the "in" curve backwards and upside down: for a square, t = 0.25 gives 1 - 0.75² = 0.4375.
template <class In>
float Out(float t, In in) {
    return 1.0f - in(1.0f - t);
}

float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float InExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to 0.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
float InCirc(float t) {
    // Needs t within [-1, 1], or the root is of a negative number; Out and InOut keep it in 0..1.
    return 1.0f - std::sqrt(1.0f - t * t);
}
// Negative while t is below overshoot / (overshoot + 1), about 0.63 for kBackOvershoot.
float InBack(float t, float overshoot) {
    return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
}
// The phase puts the last swing's peak exactly at t = 1, whatever the period.
float InElastic(float t, float period) {
    // With kElasticPeriod the phase is 10.75, so at t = 1 the sine is of -0.75 · 2π/3 = -π/2, and
    // the result is 1.
    const float phase = 10.0f + kPi / (2.0f * period);
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - phase) * period);
}
// Four parabolas that meet at height 1, since n equals d². Each later one is shifted to its own
// lowest point, and the dips get shallower: 0.75, 0.9375, then 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

float Curve(Ease ease, float t) {
    // These wrappers fix the extra parameter, as Out and InOut call their curve with one argument.
    const auto power = [](int exponent) { return [exponent](float x) { return Power(x, exponent); }; };
    const auto back = [](float x) { return InBack(x, kBackOvershoot); };
    const auto elastic = [](float x) { return InElastic(x, kElasticPeriod); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Out(t, InSine);
        case Ease::InOutSine:
            return InOut(t, InSine);
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            return Out(t, power(2));
        case Ease::InOutQuad:
            return InOut(t, power(2));
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return Out(t, power(3));
        case Ease::InOutCubic:
            return InOut(t, power(3));
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return Out(t, power(4));
        case Ease::InOutQuart:
            return InOut(t, power(4));
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return Out(t, power(5));
        case Ease::InOutQuint:
            return InOut(t, power(5));
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(t, InExpo);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(t, InCirc);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InBack:
            return back(t);
        case Ease::OutBack:
            return Out(t, back);
        case Ease::InOutBack:
            return InOut(t, [](float x) { return InBack(x, kBackOvershootInOut); });
        case Ease::InElastic:
            return elastic(t);
        case Ease::OutElastic:
            return Out(t, elastic);
        case Ease::InOutElastic:
            return InOut(t, [](float x) { return InElastic(x, kElasticPeriodInOut); });
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
    }
    // Reached only by a value outside the enumerators, which is then treated as linear.
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The formulas can miss the ends: InElastic would give about -0.0005 at 0.
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    return Curve(ease, t);
}

}  // namespace rn
