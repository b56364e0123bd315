/*
 * Checks that random draws cover their range, stay within it and repeat for a given seed. The
 * generator is shared static state, so each test seeds it first; with fixed seeds the outcome is
 * the same on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace rn::test {
namespace {

struct IntRange {
    int min;
    int max;
    // The complete set of values that must turn up, with both bounds included.
    std::set<int> every;
};

class RandomIntRange : public ::testing::TestWithParam<IntRange> {};

// The swapped pair 3 and 1 must act like 1 to 3. The pairs at the limits of int catch arithmetic
// such as max + 1, which would overflow.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         ::testing::Values(IntRange{10, 14, {10, 11, 12, 13, 14}},
                                           IntRange{-2, 1, {-2, -1, 0, 1}}, IntRange{5, 5, {5}},
                                           IntRange{3, 1, {1, 2, 3}},
                                           IntRange{INT_MAX - 1, INT_MAX, {INT_MAX - 1, INT_MAX}},
                                           IntRange{INT_MIN, INT_MIN + 1, {INT_MIN, INT_MIN + 1}}));

TEST_P(RandomIntRange, DrawsEveryValueBetweenTheBoundsIncludedAndNothingElse) {
    const IntRange& range = GetParam();
    Random::InitState(7);
    std::set<int> seen;
    // With at most five values to find, 2000 draws make missing one practically impossible.
    for (int i = 0; i < 2000; ++i) {
        seen.insert(Random::Range(range.min, range.max));
    }
    EXPECT_EQ(seen, range.every);
}

TEST(Random, FloatRangeReachesBothBounds) {
    // Between two neighbouring floats every draw is one bound or the other, and both must come out.
    const float low = 1.0f;
    // The next float above 1, so nothing lies between the bounds.
    const float high = std::nextafter(low, 2.0f);
    Random::InitState(3);
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(Random::Range(low, high));
    }
    EXPECT_EQ(seen, (std::set<float>{low, high}));
}

TEST(Random, FloatsStayInsideTheirRangeWhicheverWayRoundTheBoundsCome) {
    Random::InitState(11);
    for (int i = 0; i < 10000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float forwards = Random::Range(0.25f, 0.5f);
        ASSERT_GE(forwards, 0.25f);
        ASSERT_LE(forwards, 0.5f);
        const float backwards = Random::Range(5.0f, -5.0f);
        ASSERT_GE(backwards, -5.0f);
        ASSERT_LE(backwards, 5.0f);
    }
}

// Mixes three kinds of draw so that the comparison covers the state they share, not just one
// function.
std::vector<float> DrawMixed(std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(Random::Value());
        draws.push_back(static_cast<float>(Random::Range(1, 9)));
        draws.push_back(Random::Range(0.1f, 0.3f));
    }
    return draws;
}

TEST(Random, ASeedRepeatsItsSequenceExactly) {
    const std::vector<float> first = DrawMixed(2024);
    // Floats are compared exactly on purpose: the same seed must give the same bits.
    EXPECT_EQ(DrawMixed(2024), first);
    EXPECT_NE(DrawMixed(2025), first);
}

}  // namespace
}  // namespace rn::test
