/*
 * Turns linear progress into eased progress, one formula per ease type. The short Evaluate looks
 * up the type's default parameters and passes them to the full one, whose switch either computes
 * the result in place or calls a helper for the bounce, elastic and flash shapes. The functions
 * keep no state, so a result depends on the arguments alone. Back and Elastic leave the range 0 to
 * 1 on the way, so callers must accept values beyond both ends.
 */
#include "platform/Tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float c_Pi = 3.14159265358979323846f;
constexpr float c_TwoPi = 2 * c_Pi;

// Four parabolas with the same steepness, each centred on its lowest point. They join at height 1
// because n is d squared: at t = 1 / d the first gives 7.5625 / 7.5625 = 1, and the second gives
// 0.25 + 0.75 = 1. Changing one constant alone breaks the joins.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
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

// The phase shift that makes an elastic swing start at the rest value.
float ElasticShift(float& amplitude, float period)
{
    // asin(1 / amplitude) has no value for amplitudes below 1. The amplitude is passed by
    // reference so that the caller multiplies by the raised value too. At amplitude 1 the general
    // formula also gives period / 4, as asin(1) is a quarter turn.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / c_TwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, float amplitude, float period)
{
    // The ends are returned exactly, since the decaying swing is small there but not zero.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const float s = ElasticShift(amplitude, period);
    // Shifted so that the swing grows towards t = 0. There the sine is -1 / amplitude, which makes
    // the result exactly 1 for every amplitude.
    t -= 1;
    return -(amplitude * std::exp2(10 * t) * std::sin((t - s) * c_TwoPi / period));
}

float OutElastic(float t, float amplitude, float period)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const float s = ElasticShift(amplitude, period);
    // The shift makes the sine -1 / amplitude at t = 0, so the curve leaves from -1 + 1 = 0 and
    // then swings around 1.
    return amplitude * std::exp2(-10 * t) * std::sin((t - s) * c_TwoPi / period) + 1;
}

float InOutElastic(float t, float amplitude, float period)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const float s = ElasticShift(amplitude, period);
    // Maps progress to -1 to 1, with the growing half below 0 and the fading half above. Both
    // halves give 0.5 at the middle: the first tends to 0.5, the second is -0.5 + 1.
    t = 2 * t - 1;
    if (t < 0)
        return -0.5f * amplitude * std::exp2(10 * t) * std::sin((t - s) * c_TwoPi / period);
    return 0.5f * amplitude * std::exp2(-10 * t) * std::sin((t - s) * c_TwoPi / period) + 1;
}

// A function of its own because it also serves as the swing shape of InOutFlash. The halves mirror
// each other: 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutQuad(float t)
{
    return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
}

// The flash family: `count` swings of equal length, alternately towards the end value and back.
// Swing k runs from the level reached at k / count to the one at (k + 1) / count, shaped by
// `shape`. Peaks are always 1; the troughs between them are 0 for period 0 and rise towards 1
// with time for a positive period (the flashes fade out) or sink towards 0 from a raised start
// for a negative one (the flashes grow).
template <class Shape>
float Flash(float t, float count, float period, Shape shape)
{
    // The count arrives as a float and is rounded, so 2.6 means 3 swings. At least one swing is
    // needed, as the count is a divisor below.
    const int swings = std::max(1, static_cast<int>(std::lround(count)));
    period = std::clamp(period, -1.0f, 1.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    // At t = 1 the product equals the number of swings, one past the last index. The limit keeps k
    // on the last swing, so u becomes 1 and the result is that swing's end level.
    const int k = std::min(swings - 1, static_cast<int>(t * swings));
    const float u = t * swings - k;
    auto level = [&](int boundary) -> float {
        if (boundary == 0)
            return 0;
        if (boundary % 2 == 1)
            return 1;
        // With 4 swings and period 0.5, boundary 2 lies at 0.5 and gives 0.25, and boundary 4
        // gives 0.5. With period -0.5 the same boundaries give 0.25 and 0.
        const float when = static_cast<float>(boundary) / swings;
        return period >= 0 ? period * when : -period * (1 - when);
    };
    const float from = level(k);
    const float to = level(k + 1);
    // With 3 swings, period 0, a linear shape and t = 0.5, k is 1 and u is 0.5, so the value is
    // halfway from 1 back to 0.
    return from + (to - from) * shape(u);
}

}  // namespace

float Ease::DefaultOvershootOrAmplitude(EaseType type)
{
    switch (type) {
    case EaseType::InBack:
    case EaseType::OutBack:
    case EaseType::InOutBack:
        return c_BackOvershoot;
    case EaseType::InElastic:
    case EaseType::OutElastic:
    case EaseType::InOutElastic:
        return c_ElasticAmplitude;
    case EaseType::Flash:
    case EaseType::InFlash:
    case EaseType::OutFlash:
    case EaseType::InOutFlash:
        return c_FlashCount;
    default:
        return 0;
    }
}

float Ease::DefaultPeriod(EaseType type)
{
    switch (type) {
    case EaseType::InElastic:
    case EaseType::OutElastic:
        return c_ElasticPeriod;
    // InOutElastic has a longer period of its own, so it can't share the case above.
    case EaseType::InOutElastic:
        return c_InOutElasticPeriod;
    case EaseType::Flash:
    case EaseType::InFlash:
    case EaseType::OutFlash:
    case EaseType::InOutFlash:
        return c_FlashPeriod;
    default:
        return 0;
    }
}

float Ease::Evaluate(EaseType type, float t)
{
    return Evaluate(type, t, DefaultOvershootOrAmplitude(type), DefaultPeriod(type));
}

// The meaning of p1 depends on the type: overshoot for Back, amplitude for Elastic, number of
// swings for Flash. Most cases don't limit t, so the caller must keep it between 0 and 1.
float Ease::Evaluate(EaseType type, float t, float p1, float period)
{
    switch (type) {
    case EaseType::Linear:
        return t;
    case EaseType::InSine:
        return 1 - std::cos(t * c_Pi / 2);
    case EaseType::OutSine:
        return std::sin(t * c_Pi / 2);
    case EaseType::InOutSine:
        return -(std::cos(c_Pi * t) - 1) / 2;
    case EaseType::InQuad:
        return t * t;
    case EaseType::InOutQuad:
        return InOutQuad(t);
    case EaseType::InCubic:
        return t * t * t;
    case EaseType::OutCubic:
        // The Out form is the In form turned round: 1 - In(1 - t).
        return 1 - std::pow(1 - t, 3.0f);
    case EaseType::InOutCubic:
        // The In form runs in the first half and its mirror image in the second; both give 0.5 at
        // t = 0.5.
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3.0f) / 2;
    case EaseType::InQuart:
        return t * t * t * t;
    case EaseType::OutQuart:
        return 1 - std::pow(1 - t, 4.0f);
    case EaseType::InOutQuart:
        return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(2 - 2 * t, 4.0f) / 2;
    case EaseType::InQuint:
        return t * t * t * t * t;
    case EaseType::OutQuint:
        return 1 - std::pow(1 - t, 5.0f);
    case EaseType::InOutQuint:
        return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(2 - 2 * t, 5.0f) / 2;
    case EaseType::InExpo:
        // Without the special case the curve would start at 2^-10, about 0.001, instead of 0.
        return t <= 0 ? 0 : std::exp2(10 * t - 10);
    case EaseType::OutExpo:
        return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case EaseType::InOutExpo:
        if (t <= 0)
            return 0;
        if (t >= 1)
            return 1;
        return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    case EaseType::InCirc:
        // Rounding or a t slightly above 1 could make the difference negative, and its square root
        // would be NaN.
        return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case EaseType::OutCirc:
        return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case EaseType::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                        : (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
    case EaseType::InElastic:
        return InElastic(t, p1, period);
    case EaseType::OutElastic:
        return OutElastic(t, p1, period);
    case EaseType::InOutElastic:
        return InOutElastic(t, p1, period);
    case EaseType::InBack:
        // The subtracted p1 pulls the value below 0 first: with 1.70158 and t = 0.4 it is about
        // -0.1.
        return t * t * ((p1 + 1) * t - p1);
    case EaseType::OutBack:
        t -= 1;
        return t * t * ((p1 + 1) * t + p1) + 1;
    case EaseType::InOutBack: {
        // Each half is scaled down by 2, so the overshoot is raised to make up for it. The default
        // 1.70158 becomes about 2.59, which again dips by about 0.1.
        const float s = p1 * 1.525f;
        t *= 2;
        if (t < 1)
            return t * t * ((s + 1) * t - s) / 2;
        t -= 2;
        return (t * t * ((s + 1) * t + s) + 2) / 2;
    }
    case EaseType::InBounce:
        return 1 - OutBounce(1 - t);
    case EaseType::OutBounce:
        return OutBounce(t);
    case EaseType::InOutBounce:
        // Each half plays a whole bounce at half height. At t = 0.25 OutBounce(0.5) is 0.765625,
        // which gives about 0.117; at t = 0.75 the result is about 0.883.
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case EaseType::Flash:
        return Flash(t, p1, period, [](float u) { return u; });
    case EaseType::InFlash:
        return Flash(t, p1, period, [](float u) { return u * u; });
    case EaseType::OutFlash:
        return Flash(t, p1, period, [](float u) { return 1 - (1 - u) * (1 - u); });
    case EaseType::InOutFlash:
        return Flash(t, p1, period, InOutQuad);
    case EaseType::OutQuad:
    case EaseType::Unset:
    default:
        // The default ease, also for numbers that name no ease.
        return 1 - (1 - t) * (1 - t);
    }
}

}  // namespace Platform
