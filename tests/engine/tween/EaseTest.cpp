/*
 * Checks EaseEvaluate against a table that pairs each listed curve with one inner time and its
 * expected value. The first test walks the table and also checks both ends of each curve; the
 * second covers the unset curve and times outside 0 to 1. A curve is checked only if it has a row,
 * so a new Ease needs one.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;  // worked out by hand from the curve's formula
};

// One midpoint per curve; every curve must also start at 0 and end at 1.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.29289322f},      // 1 - cos(pi/4)
    {Ease::OutSine, 0.5f, 0.70710678f},     // sin(pi/4)
    {Ease::InOutSine, 0.25f, 0.14644661f},  // (1 - cos(pi/4)) / 2
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},       // 2^-5
    {Ease::OutExpo, 0.5f, 0.96875f},      // 1 - 2^-5
    {Ease::InOutExpo, 0.25f, 0.015625f},  // 2^-5 / 2
    {Ease::InCirc, 0.6f, 0.2f},           // 1 - sqrt(1 - 0.36)
    {Ease::OutCirc, 0.4f, 0.8f},          // sqrt(1 - 0.36)
    {Ease::InOutCirc, 0.3f, 0.1f},        // (1 - sqrt(1 - 0.36)) / 2
    {Ease::InElastic, 0.5f, -0.015625f},  // -2^-5 sin(-5.75 * 2pi/3) = -2^-5 * 0.5
    {Ease::OutElastic, 0.5f, 1.015625f},  // 2^-5 sin(4.25 * 2pi/3) + 1 = 2^-5 * 0.5 + 1
    {Ease::InOutElastic, 0.5f, 0.5f},     // sin(-1.125 * 2pi/4.5) / 2 + 1 = -0.5 + 1
    {Ease::InBack, 0.5f, -0.0876975f},    // 2.70158/8 - 1.70158/4
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},  // 0.25 * (3.5949095 * 0.5 - 2.5949095) / 2
    {Ease::InBounce, 0.5f, 0.234375f},      // 1 - OutBounce(0.5)
    {Ease::OutBounce, 0.5f, 0.765625f},     // 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndFollowsItsFormula) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(EnumName(c.ease));
        // The bare exponential 2^(10(t - 1)) still gives 2^-10, about 0.001, at t = 0. The
        // tolerance of 1e-6 rejects that, so the ends have to be exact and not merely close.
        EXPECT_NEAR(EaseEvaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseEvaluate(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(EaseEvaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

// InQuad squares its time, so a missing clamp shows clearly: -1 would give 1 instead of 0, and 2
// would give 4 instead of 1.
TEST(Ease, UnsetIsTheDefaultCurveAndTimeIsClamped) {
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::Unset, 0.5f), EaseEvaluate(kDefaultEase, 0.5f));
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::InQuad, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::InQuad, 2.0f), 1.0f);
}

}  // namespace
