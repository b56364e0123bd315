/*
 * Checks the vector, rotation and plane helpers against results that can be worked out by hand.
 * The cases fix the conventions other code depends on: left-handed axes with +z forward and +y up,
 * angles in degrees, and defined results for zero vectors. Rotations are compared either by where
 * they send an axis or by ExpectSameRotation, which ignores the sign of the quaternion.
 */
#include <gtest/gtest.h>

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace rn::test {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Rotations q and -q are the same turn.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // For unit quaternions the dot product is 1 or -1 exactly when both describe the same turn.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

TEST(MathUtil, NormalizeCutsVectorsUpToTheEpsilonToZero) {
    struct Case {
        glm::vec3 input;
        glm::vec3 expected;
    };
    // The limit is 0.00001 and counts as zero itself. The fourth case has a length of about
    // 0.000007, below the limit, while 0.00002 is still scaled up to a full unit.
    const Case cases[] = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}},  {{0, -0.00002f, 0}, {0, -1, 0}},
        {{0.00001f, 0, 0}, {0, 0, 0}}, {{0.000005f, 0.000005f, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.x << ", " << c.input.y << ", " << c.input.z);
        ExpectNear(Normalize(c.input), c.expected);
    }
    EXPECT_EQ(Normalize(glm::vec2(0.000001f, 0)), glm::vec2(0));
    EXPECT_EQ(Normalize(glm::vec2(0, 2)), glm::vec2(0, 1));
}

TEST(MathUtil, ReflectMirrorsOffTheSurfaceWhateverTheNormalLength) {
    ExpectNear(Reflect({1, -1, 0}, {0, 1, 0}), {1, 1, 0});
    ExpectNear(Reflect({1, -1, 0}, {0, 5, 0}), {1, 1, 0});
    ExpectNear(Reflect({0, 0, 2}, {0, 0, -1}), {0, 0, -2});
    // A zero normal describes no surface, so the vector comes back unchanged.
    ExpectNear(Reflect({1, 2, 3}, {0, 0, 0}), {1, 2, 3});
}

TEST(MathUtil, LookRotationPointsForwardAndKeepsUpRight) {
    const glm::vec3 forwards[] = {{0, 0, 1}, {1, 0, 0}, {-1, 0, -1}, {0.3f, -0.5f, 2}, {0, 1, 0}, {0, -3, 0}};
    for (const glm::vec3& forward : forwards) {
        SCOPED_TRACE(testing::Message() << forward.x << ", " << forward.y << ", " << forward.z);
        const glm::quat rotation = LookRotation(forward);
        ExpectNear(rotation * glm::vec3(0, 0, 1), glm::normalize(forward));
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        EXPECT_NEAR(glm::dot(up, glm::normalize(forward)), 0.0f, 1e-5f);
        // Looking straight up or down leaves the up axis horizontal, so its y can only be positive
        // for other directions.
        if (forward.x != 0.0f || forward.z != 0.0f) {
            EXPECT_GT(up.y, 0.0f);
        }
    }
    // Left-handed: looking along +x is a quarter turn to the right about +y.
    ExpectSameRotation(LookRotation({1, 0, 0}), EulerToRotation({0, 90, 0}));
    ExpectSameRotation(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
}

TEST(MathUtil, EulerDegreesApplyZThenXThenY) {
    // Roll first takes +x to +y, which the yaw then leaves alone; the other order would give -z.
    ExpectNear(EulerToRotation({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
    // A positive pitch tips the forward axis down.
    ExpectNear(EulerToRotation({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(RotationToEuler(EulerToRotation({30, 200, 10})), {30, 200, 10}, 1e-3f);
    // Angles come back between 0 and 360, so -30 reads as 330 and -90 as 270.
    ExpectNear(RotationToEuler(EulerToRotation({-30, -90, 0})), {330, 270, 0}, 1e-3f);
}

TEST(MathUtil, NlerpTakesTheShortWayAndClampsProgress) {
    const glm::quat from = EulerToRotation({0, 0, 0});
    const glm::quat to = EulerToRotation({0, 90, 0});
    // Halfway is the one inner point where a normalized blend gives exactly the middle angle;
    // elsewhere it strays a little from an even turn.
    ExpectSameRotation(Nlerp(from, to, 0.5f), EulerToRotation({0, 45, 0}));
    // The same end written as -q must not send the turn the long way round.
    ExpectSameRotation(Nlerp(from, -to, 0.5f), EulerToRotation({0, 45, 0}));
    ExpectSameRotation(Nlerp(from, to, 2.0f), to);
    ExpectSameRotation(Nlerp(from, to, -1.0f), from);
}

TEST(MathUtil, PlaneRaycastFindsTheDistanceOnlyInFrontOfTheRay) {
    struct Case {
        Plane plane;
        Ray ray;
        bool hit;
        float enter;
    };
    const Plane ground({0, 1, 0}, {0, 0, 0});
    // Distances are in world units whatever the length of the direction: the second ray points
    // along (0, -2, 0) and still reports 5, not 2.5. A plane behind the ray gives a negative
    // distance and no hit, a parallel ray gives 0 and no hit.
    const Case cases[] = {
        {ground, Ray({0, 5, 0}, {0, -1, 0}), true, 5.0f},
        {ground, Ray({1, 5, 2}, {0, -2, 0}), true, 5.0f},
        {ground, Ray({0, 5, 0}, {0, 1, 0}), false, -5.0f},
        {ground, Ray({0, 5, 0}, {1, 0, 0}), false, 0.0f},
        {Plane({0, 3, 0}, {7, 2, -1}), Ray({0, 5, 0}, {0, -1, 0}), true, 3.0f},
        {ground, Ray({0, 3, -3}, {0, -1, 1}), true, 3.0f * std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ray from y " << c.ray.origin.y << " along y " << c.ray.direction.y);
        // A value that matches no case, so the check below also proves that a miss writes the
        // distance.
        float enter = 123.0f;
        EXPECT_EQ(c.plane.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
    ExpectNear(Ray({0, 3, -3}, {0, -1, 1}).GetPoint(3.0f * std::sqrt(2.0f)), {0, 0, 0});
}

}  // namespace
}  // namespace rn::test
