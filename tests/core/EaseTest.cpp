/*
 * Checks the easing curves in two ways: against single values worked out beforehand, and against
 * rules that hold for the whole range of the enum. The second check walks the enum by number, so
 * it relies on the enumerators being consecutive between the two constants below.
 */
#include <gtest/gtest.h>

#include "engine/core/Ease.h"

namespace rn::test {
namespace {

constexpr Ease kFirstEase = Ease::Linear;
// A curve added after this one escapes the walk until this constant is moved.
constexpr Ease kLastEase = Ease::InOutBounce;

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

class EaseAtKnownPoints : public ::testing::TestWithParam<EasePoint> {};

// Values worked out by hand from the standard formulas.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseAtKnownPoints,
    ::testing::Values(
        EasePoint{Ease::Linear, 0.25f, 0.25f}, EasePoint{Ease::InSine, 0.5f, 0.29289322f},
        EasePoint{Ease::OutSine, 0.5f, 0.70710678f}, EasePoint{Ease::InOutSine, 0.25f, 0.14644661f},
        EasePoint{Ease::InOutSine, 0.5f, 0.5f}, EasePoint{Ease::OutQuad, 0.5f, 0.75f},
        EasePoint{Ease::OutQuad, 0.25f, 0.4375f}, EasePoint{Ease::InOutQuad, 0.75f, 0.875f},
        EasePoint{Ease::InOutCubic, 0.25f, 0.0625f}, EasePoint{Ease::InQuart, 0.5f, 0.0625f},
        EasePoint{Ease::OutQuart, 0.5f, 0.9375f}, EasePoint{Ease::InQuint, 0.5f, 0.03125f},
        EasePoint{Ease::InExpo, 0.5f, 0.03125f}, EasePoint{Ease::OutExpo, 0.5f, 0.96875f},
        EasePoint{Ease::InCirc, 0.5f, 0.13397460f}, EasePoint{Ease::InBack, 0.5f, -0.0876975f},
        EasePoint{Ease::OutBack, 0.5f, 1.0876975f}, EasePoint{Ease::InOutBack, 0.25f, -0.0996818f},
        EasePoint{Ease::OutElastic, 0.5f, 1.015625f}, EasePoint{Ease::InOutElastic, 0.25f, 0.0119694f},
        EasePoint{Ease::OutBounce, 0.5f, 0.765625f}, EasePoint{Ease::InBounce, 0.5f, 0.234375f}));

// For example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
TEST_P(EaseAtKnownPoints, MatchTheStandardFormula) {
    const EasePoint& point = GetParam();
    EXPECT_NEAR(EaseValue(point.ease, point.t), point.expected, 2e-6f);
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsProgress) {
    for (int e = static_cast<int>(kFirstEase); e <= static_cast<int>(kLastEase); ++e) {
        const auto ease = static_cast<Ease>(e);
        SCOPED_TRACE(e);
        // Both ends are compared exactly, so a curve that lands a rounding error away from 0 or 1
        // fails.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
        // No curve may jump: it leaves 0 and reaches 1 smoothly, and the halves of in-out curves meet.
        constexpr float kStep = 1e-6f;
        // The tolerance is far wider than the step because some curves are very steep at an end:
        // InCirc at one step before 1 is still about 0.0014 short.
        EXPECT_NEAR(EaseValue(ease, kStep), 0.0f, 0.005f);
        EXPECT_NEAR(EaseValue(ease, 1.0f - kStep), 1.0f, 0.005f);
        EXPECT_NEAR(EaseValue(ease, 0.5f - kStep), EaseValue(ease, 0.5f + kStep), 0.005f);
    }
}

TEST(Ease, DefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace rn::test
