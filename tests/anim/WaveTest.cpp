/*
 * Checks the wave shapes on their own, then how EvaluateBone() adds them to a bone's held pose.
 * WaveValue() takes a position counted in cycles, while EvaluateBone() takes seconds and turns
 * them into cycles with each wave's rate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Motion.h"
#include "engine/anim/Wave.h"
#include "engine/core/Transform.h"

namespace rn::test {
namespace {

struct WaveCase {
    WaveShape shape;
    float cycles;
    float expected;
};

TEST(Wave, ShapesOverACycle) {
    // Bounce makes one hop per cycle, touching zero at whole cycles. Ramp gives the fraction above
    // the next lower whole number, so -0.25 yields 0.75 and not -0.25.
    const WaveCase cases[] = {
        {WaveShape::Sine, 0.0f, 0.0f},    {WaveShape::Sine, 0.25f, 1.0f},  {WaveShape::Sine, 0.75f, -1.0f},
        {WaveShape::Bounce, 0.0f, 0.0f},  {WaveShape::Bounce, 0.5f, 1.0f}, {WaveShape::Bounce, 1.0f, 0.0f},
        {WaveShape::Bounce, 1.5f, 1.0f},  {WaveShape::Ramp, 0.25f, 0.25f}, {WaveShape::Ramp, 1.75f, 0.75f},
        {WaveShape::Ramp, -0.25f, 0.75f},
    };
    for (const WaveCase& c : cases) {
        EXPECT_NEAR(WaveValue(c.shape, c.cycles), c.expected, 1e-5f)
            << "shape " << static_cast<int>(c.shape) << " at " << c.cycles;
    }
}

TEST(Wave, JitterIsBoundedSmoothRepeatableAndDiffersPerStream) {
    float largestStep = 0.0f;
    int streamsDiffer = 0;
    float previous = WaveValue(WaveShape::Jitter, 0.0f);
    for (int i = 1; i <= 4000; ++i) {
        // Runs from -19.99 to 20 cycles, so negative positions and the crossing of zero are
        // covered too.
        const float cycles = static_cast<float>(i) * 0.01f - 20.0f;
        const float value = WaveValue(WaveShape::Jitter, cycles);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 1.0f);
        EXPECT_EQ(value, WaveValue(WaveShape::Jitter, cycles));
        // The first sample lies at -19.99 but `previous` was taken at 0, so the difference between
        // them is no step of the curve.
        if (i > 1) {
            largestStep = std::max(largestStep, std::abs(value - previous));
        }
        previous = value;
        streamsDiffer += WaveValue(WaveShape::Jitter, cycles, 1) != value ? 1 : 0;
    }
    // Two levels at most 2 apart, eased over a cycle: a hundredth of a cycle moves at most 0.03.
    EXPECT_LT(largestStep, 0.035f);
    // Not all 4000, since two independent curves may meet now and then.
    EXPECT_GT(streamsDiffer, 3900);
}

TEST(Motion, BoneOffsetAddsWavesToTheHeldPose) {
    BoneMotion motion;
    motion.bone = "Body";
    motion.offset = {0.0f, -0.1f, 0.0f};
    motion.rotation = {10.0f, 0.0f, 0.0f};
    motion.scale = {1.0f, 0.5f, 1.0f};
    motion.waves = {
        {MotionChannel::Position, WaveShape::Bounce, {0.0f, 0.2f, 0.0f}, 2.0f, 0.0f},
        {MotionChannel::Rotation, WaveShape::Ramp, {0.0f, 360.0f, 0.0f}, 1.0f, 0.0f},
        {MotionChannel::Scale, WaveShape::Sine, {0.0f, 0.0f, 0.5f}, 1.0f, 0.0f},
    };
    // A quarter second: the hop at its top, a quarter turn, the sine at its top.
    const PoseOffset pose = EvaluateBone(motion, 0.25f);
    // Two hops a second put the bounce at half a cycle: -0.1 + 0.2 = 0.1. The ramp gives 0.25 *
    // 360 = 90 degrees, and the scale wave adds 0.5 to z alone, leaving y at its held 0.5.
    EXPECT_NEAR(pose.position.y, 0.1f, 1e-5f);
    const glm::quat expected = EulerToRotation({10.0f, 90.0f, 0.0f});
    EXPECT_NEAR(std::abs(glm::dot(pose.rotation, expected)), 1.0f, 1e-5f);
    EXPECT_NEAR(pose.scale.y, 0.5f, 1e-5f);
    EXPECT_NEAR(pose.scale.z, 1.5f, 1e-5f);
}

}  // namespace
}  // namespace rn::test
