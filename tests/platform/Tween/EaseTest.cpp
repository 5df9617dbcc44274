/*
 * Compares the easing functions and the keyframe curve with values worked out independently of
 * them. A table pairs ease types with double-precision closed forms, and both sides are sampled at
 * the same five points. The flash eases use hand-worked values at those points instead, and
 * explicit parameters are tried on the flash, back and elastic eases. The last test evaluates
 * curves between their keys, outside them and with no keys at all.
 */
#include "platform/Tween/AnimationCurve.h"
#include "platform/Tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Platform;

namespace {

constexpr double c_Pi = 3.14159265358979323846;

// Four parabolas of equal steepness meet at 1/2.75, 2/2.75 and 2.5/2.75, where the value is 1. The
// factor 7.5625 is 2.75 squared, which is why the first piece reaches exactly 1 at its end. For x
// = 0.5 the second piece applies: 7.5625 * (0.5 - 0.54545)² + 0.75 = 0.765625.
double OutBounce(double x)
{
    const double n1 = 7.5625;
    const double d1 = 2.75;
    if (x < 1 / d1)
        return n1 * x * x;
    if (x < 2 / d1)
        return n1 * (x - 1.5 / d1) * (x - 1.5 / d1) + 0.75;
    if (x < 2.5 / d1)
        return n1 * (x - 2.25 / d1) * (x - 2.25 / d1) + 0.9375;
    return n1 * (x - 2.625 / d1) * (x - 2.625 / d1) + 0.984375;
}

struct ClosedForm {
    EaseType Type;
    std::function<double(double)> F;
};

// The standard equations, written in their usual closed forms (not as the library computes them).
const double c1 = 1.70158;
const double c2 = c1 * 1.525;
// One more than c1, so that InBack ends at c3 - c1 = 1 for x = 1.
const double c3 = c1 + 1;
// Multiplied by 10 * x in the formulas below, this is one full sine turn per 0.3 of x.
const double c4 = 2 * c_Pi / 3;
// Multiplied by 20 * x, this is one full sine turn per 0.225 of x, or 0.45 of the doubled progress
// 2 * x.
const double c5 = 2 * c_Pi / 4.5;

const std::vector<ClosedForm> c_ClosedForms = {
    {EaseType::Linear, [](double x) { return x; }},
    {EaseType::InSine, [](double x) { return 1 - std::cos(x * c_Pi / 2); }},
    {EaseType::OutSine, [](double x) { return std::sin(x * c_Pi / 2); }},
    {EaseType::InOutSine, [](double x) { return -(std::cos(c_Pi * x) - 1) / 2; }},
    {EaseType::InQuad, [](double x) { return x * x; }},
    {EaseType::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
    {EaseType::InOutQuad, [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {EaseType::InCubic, [](double x) { return x * x * x; }},
    {EaseType::OutCubic, [](double x) { return 1 - std::pow(1 - x, 3); }},
    {EaseType::InOutCubic, [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {EaseType::InQuart, [](double x) { return std::pow(x, 4); }},
    {EaseType::OutQuart, [](double x) { return 1 - std::pow(1 - x, 4); }},
    {EaseType::InOutQuart, [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {EaseType::InQuint, [](double x) { return std::pow(x, 5); }},
    {EaseType::OutQuint, [](double x) { return 1 - std::pow(1 - x, 5); }},
    {EaseType::InOutQuint, [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {EaseType::InExpo, [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
    {EaseType::OutExpo, [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
    {EaseType::InOutExpo,
     [](double x) {
         // The ends are given exactly because the power never reaches them: at 0 the formula would
         // leave 2^-10 / 2, about 0.0005, which is more than the test's tolerance.
         return x == 0 ? 0 : x == 1 ? 1 : x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
     }},
    {EaseType::InCirc, [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {EaseType::OutCirc, [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
    {EaseType::InOutCirc,
     [](double x) {
         return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    {EaseType::InElastic,
     [](double x) { return x == 0 ? 0 : x == 1 ? 1 : -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4); }},
    {EaseType::OutElastic,
     [](double x) { return x == 0 ? 0 : x == 1 ? 1 : std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1; }},
    {EaseType::InOutElastic,
     [](double x) {
         // As with the exponential forms, the formula misses the ends slightly, so they are
         // returned as they are.
         if (x == 0 || x == 1)
             return x;
         // The offset 11.125 is 10 plus a quarter of 4.5, so at x = 0.5 the sine is -1 and the
         // second branch gives -1 / 2 + 1 = 0.5, the midpoint.
         return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                        : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
     }},
    {EaseType::InBack, [](double x) { return c3 * x * x * x - c1 * x * x; }},
    {EaseType::OutBack, [](double x) { return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2); }},
    {EaseType::InOutBack,
     [](double x) {
         // Both branches agree at the middle: for x = 0.5 the second is (-(c2 + 1) + c2 + 2) / 2 =
         // 0.5.
         return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                        : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
     }},
    {EaseType::InBounce, [](double x) { return 1 - OutBounce(1 - x); }},
    {EaseType::OutBounce, [](double x) { return OutBounce(x); }},
    {EaseType::InOutBounce,
     [](double x) { return x < 0.5 ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2; }},
    // Unset and numbers that name no ease behave as the default ease, OutQuad.
    {EaseType::Unset, [](double x) { return 1 - (1 - x) * (1 - x); }},
    {static_cast<EaseType>(99), [](double x) { return 1 - (1 - x) * (1 - x); }},
};

// These points are exact in float as well, so the cast in the tests loses nothing. 0 and 1 reach
// the special cases of the formulas, and 0.5 the switch between the two halves.
const double c_Points[] = {0, 0.25, 0.5, 0.75, 1};

}  // namespace

TEST(Ease, EveryStandardEaseMatchesItsClosedForm)
{
    // The last two rows of the table expect OutQuad, so they hold only while this is the default.
    EXPECT_EQ(c_DefaultEase, EaseType::OutQuad);
    for (const auto& row : c_ClosedForms)
        for (const double x : c_Points)
            EXPECT_NEAR(Ease::Evaluate(row.Type, static_cast<float>(x)), row.F(x), 1e-5)
                << "ease " << static_cast<int>(row.Type) << " at " << x;
}

TEST(Ease, FlashFamilySwingsBetweenStartAndEnd)
{
    // Default: three swings (up, back, up again) of one third each, ending at the end value.
    struct Row {
        EaseType Type;
        double Values[5];  // at 0, 0.25, 0.5, 0.75, 1
    };
    // At 0.25 the first swing is 0.75 done, at 0.5 the second is halfway back, and at 0.75 the
    // third is 0.25 done. The other rows bend each swing's height: InFlash turns 0.75 into 0.75² =
    // 0.5625, and OutFlash into 1 - 0.25² = 0.9375.
    const Row rows[] = {
        {EaseType::Flash, {0, 0.75, 0.5, 0.25, 1}},
        {EaseType::InFlash, {0, 0.5625, 0.75, 0.0625, 1}},
        {EaseType::OutFlash, {0, 0.9375, 0.25, 0.4375, 1}},
        {EaseType::InOutFlash, {0, 0.875, 0.5, 0.125, 1}},
    };
    for (const auto& row : rows)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(Ease::Evaluate(row.Type, static_cast<float>(c_Points[i])), row.Values[i], 1e-5)
                << "ease " << static_cast<int>(row.Type) << " at " << c_Points[i];

    // Two flashes end back at the start; a positive period keeps later returns shallower.
    EXPECT_NEAR(Ease::Evaluate(EaseType::Flash, 1, 2, 0), 0, 1e-6);
    // The second of three swings ends at 2/3. Without a period it would be back at 0 there, but
    // with 0.5 it stops at 1/3.
    EXPECT_NEAR(Ease::Evaluate(EaseType::Flash, 2.0f / 3, 3, 0.5f), 1.0 / 3, 1e-5);
}

TEST(Ease, ParametersChangeOvershootAndAmplitude)
{
    // Back without overshoot is a cubic; a bigger overshoot dips further below 0.
    EXPECT_NEAR(Ease::Evaluate(EaseType::InBack, 0.5f, 0, 0), 0.125, 1e-6);
    // By the closed form the value at 0.5 is 0.125 * (1 - overshoot): about -0.088 for the default
    // 1.70158 and -0.25 for 3.
    EXPECT_LT(Ease::Evaluate(EaseType::InBack, 0.5f, 3, 0), Ease::Evaluate(EaseType::InBack, 0.5f));
    // An elastic amplitude of 2 shifts the phase: asin(1/2) instead of a quarter period.
    const double p = 0.3;
    // This comes to 0.3 / 12 = 0.025. The shift makes the curve start at 0, since 2 *
    // sin(-asin(0.5)) + 1 = 0.
    const double s = p / (2 * c_Pi) * std::asin(0.5);
    const double x = 0.25;
    const double expected = 2 * std::pow(2, -10 * x) * std::sin((x - s) * 2 * c_Pi / p) + 1;
    EXPECT_NEAR(Ease::Evaluate(EaseType::OutElastic, static_cast<float>(x), 2, 0.3f), expected, 1e-5);
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsBeyondTheEnds)
{
    // Flat tangents: a smooth step, 3u² - 2u³.
    const AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // Tangents of 1 on a rise of 1 over 1: a straight line.
    const AnimationCurve straight({{2, 1, 1, 1}, {0, -1, 1, 1}});  // out of order on purpose
    // An infinite tangent makes the segment a step: the curve holds 0 up to the second key and
    // takes 1 at that key's time.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0, 0, 0, inf}, {1, 1, 0, 0}});
    struct Row {
        const AnimationCurve* Curve;
        float Time;
        float Expected;
    };
    // For the smooth curve at 0.25 the formula gives 0.1875 - 0.03125 = 0.15625. Times -1 and 5
    // lie outside the keys and take the value of the nearest end.
    const Row rows[] = {
        {&smooth, 0.25f, 0.15625f}, {&smooth, 0.5f, 0.5f},   {&smooth, -1, 0},        {&smooth, 5, 1},
        {&straight, 0.5f, -0.5f},   {&straight, 1.5f, 0.5f}, {&stepped, 0.9f, 0.0f},  {&stepped, 1, 1},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(row.Curve->Evaluate(row.Time), row.Expected, 1e-6) << "at " << row.Time;
    // The keys were passed with time 2 first, so this shows that they are kept sorted by time.
    EXPECT_EQ(straight.Keys().front().Time, 0);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}
