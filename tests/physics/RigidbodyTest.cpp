/*
 * Runs single bodies, or a body and what it rests on, through the simulation and compares position
 * and velocity with values worked out by hand. Bodies get their settings and forces first; then
 * frames or single steps run, and the results are read back from the body and from its object's
 * transform. The expected numbers rest on a fixed step of 0.02 s, so 50 steps make a second. Tests
 * that loop over cases reset the engine first in each pass, because their objects reuse the same
 * places.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

namespace rn::test {
namespace {

constexpr float kGravity = 9.81f;

TEST_F(PhysicsFixture, AKinematicBodyFallsUnderGravityOnceSwitchedAndStopsWhenSwitchedBack) {
    GameObject* ninja = Place("ninja", {0, 10, 0});
    AddSphere(ninja, 0.5f);
    Rigidbody& body = AddBody(ninja, true);
    RunFrames(50, Time::fixedDeltaTime);
    // Exact equality, with no tolerance: a kinematic body must not be integrated at all, not even
    // by a rounding error.
    EXPECT_EQ(ninja->transform().position(), glm::vec3(0, 10, 0));

    body.SetKinematic(false);
    RunFrames(50, Time::fixedDeltaTime);  // one second
    EXPECT_NEAR(body.velocity().y, -kGravity, 0.01f);
    // The ideal fall is 4.905, ending at 5.095. Stepping velocity before position falls 9.81 *
    // 0.02 * 0.02 * 1275 = 5.003 instead, about 0.1 more, which the tolerance of 0.15 admits.
    EXPECT_NEAR(ninja->transform().position().y, 10.0f - 0.5f * kGravity, 0.15f);
    EXPECT_NEAR(ninja->transform().position().x, 0.0f, 1e-5f);

    body.SetKinematic(true);
    // Read after the switch, so the reference is wherever the fall had got to.
    const glm::vec3 stopped = ninja->transform().position();
    RunFrames(20, Time::fixedDeltaTime);
    EXPECT_EQ(ninja->transform().position(), stopped);
    // The body was falling at about 9.81 when it was switched, so the switch has to clear the
    // velocity and not merely stop applying it.
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
}

TEST_F(PhysicsFixture, ABodyWithoutGravityFloats) {
    GameObject* balloon = Place("balloon", {0, 2, 0});
    AddSphere(balloon, 0.5f);
    AddBody(balloon, false, false);
    RunFrames(50, Time::fixedDeltaTime);
    EXPECT_EQ(balloon->transform().position(), glm::vec3(0, 2, 0));
}

struct Push {
    const char* what;
    float mass;
    glm::vec3 force;
    ForceMode mode;
    std::uint32_t constraints;
    glm::vec3 velocity;  // after one fixed step
};

TEST_F(PhysicsFixture, ForcesAndImpulsesChangeVelocityAlongTheirDirectionByTheirSizeOverMass) {
    // An impulse changes velocity by impulse / mass: {4, 0, -2} on mass 2 gives {2, 0, -1}, on
    // mass 8 a quarter of that. A force also scales with the step: 10 / 2 * 0.02 = 0.1. The frozen
    // X axis drops the 3 and leaves the 4 untouched.
    const Push cases[] = {
        {"impulse", 2.0f, {4, 0, -2}, ForceMode::Impulse, RigidbodyConstraints::None, {2, 0, -1}},
        {"impulse on a heavy body",
         8.0f,
         {4, 0, -2},
         ForceMode::Impulse,
         RigidbodyConstraints::None,
         {0.5f, 0, -0.25f}},
        {"force over one step", 2.0f, {10, 0, 0}, ForceMode::Force, RigidbodyConstraints::None, {0.1f, 0, 0}},
        {"impulse across a frozen axis",
         1.0f,
         {3, 4, 0},
         ForceMode::Impulse,
         RigidbodyConstraints::FreezePositionX,
         {0, 4, 0}},
    };
    for (const Push& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case puts its barrel at the origin; one left over from the case before would
        // overlap the new one and disturb its velocity.
        Engine::Get().Reset();
        GameObject* barrel = Place("barrel", {0, 0, 0});
        AddSphere(barrel, 0.5f);
        // Gravity is off because a single step of it would add about -0.196 to y and spoil the
        // comparison.
        Rigidbody& body = AddBody(barrel, false, false);
        body.SetMass(c.mass);
        body.SetConstraints(c.constraints);
        body.AddForce(c.force, c.mode);
        Step();
        const glm::vec3 velocity = body.velocity();
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(velocity.y, c.velocity.y, 1e-4f);
        EXPECT_NEAR(velocity.z, c.velocity.z, 1e-4f);
        // The position moves by the new velocity times the step, so the first case ends at x 2 *
        // 0.02 = 0.04.
        const glm::vec3 moved = barrel->transform().position();
        EXPECT_NEAR(moved.x, c.velocity.x * Time::fixedDeltaTime, 1e-4f);
        EXPECT_NEAR(moved.z, c.velocity.z * Time::fixedDeltaTime, 1e-4f);
    }
}

TEST_F(PhysicsFixture, KinematicBodiesIgnoreForces) {
    GameObject* guard = Place("guard", {0, 0, 0});
    AddSphere(guard, 0.5f);
    Rigidbody& body = AddBody(guard, true);
    body.AddForce({0, 100, 0}, ForceMode::Impulse);
    // If this velocity were applied, five steps would carry the guard 5 * 0.02 * 5 = 0.5 units
    // along x.
    body.SetVelocity({5, 0, 0});
    RunFrames(5, Time::fixedDeltaTime);
    EXPECT_EQ(guard->transform().position(), glm::vec3(0.0f));
}

TEST_F(PhysicsFixture, ADroppedBallComesToRestOnStaticGround) {
    // The box is 1 high and centred at -0.5, so its top lies at y 0 and a ball of radius 0.5 rests
    // with its centre at 0.5.
    AddBox(Place("ground", {0, -0.5f, 0}), {10, 1, 10});
    GameObject* ball = Place("ball", {0, 3, 0});
    AddSphere(ball, 0.5f);
    Rigidbody& body = AddBody(ball, false);
    // Falling 2.5 units takes about 0.71 s, which leaves more than a second of the two for
    // settling.
    RunFrames(100, Time::fixedDeltaTime);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.05f);
}

TEST_F(PhysicsFixture, ABallAtRestFallsWhenItsGroundIsSwitchedOffOrTurnedIntoATrigger) {
    for (const bool asTrigger : {false, true}) {
        SCOPED_TRACE(asTrigger ? "turned into a trigger" : "switched off");
        Engine::Get().Reset();
        BoxCollider& ground = AddBox(Place("ground", {0, -0.5f, 0}), {10, 1, 10});
        GameObject* ball = Place("ball", {0, 0.5f, 0});
        AddSphere(ball, 0.5f);
        AddBody(ball, false);
        RunFrames(200, Time::fixedDeltaTime);  // long enough to fall asleep
        ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
        // A sleeping body is not moved until something wakes it, so either change to the ground
        // has to wake the ball.
        if (asTrigger) {
            ground.SetTrigger(true);
        } else {
            ground.SetEnabled(false);
        }
        RunFrames(25, Time::fixedDeltaTime);
        // Half a second of free fall covers about 1.2 units, from 0.5 to roughly -0.7. A ball
        // still asleep would stay at 0.5.
        EXPECT_LT(ball->transform().position().y, -0.5f);
    }
}

TEST_F(PhysicsFixture, AKinematicPlatformMovedByItsTransformCarriesADynamicBox) {
    GameObject* platform = Place("platform", {0, -0.5f, 0});
    AddBox(platform, {4, 1, 4});
    AddBody(platform, true);
    GameObject* crate = Place("crate", {0, 0.5f, 0});
    AddBox(crate, {1, 1, 1});
    AddBody(crate, false);
    RunFrames(20, Time::fixedDeltaTime);
    ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    // Up by two units over a second, as a tween would move it.
    for (int frame = 1; frame <= 50; ++frame) {
        // The platform rises 0.04 per step and ends at y 1.5 with its top at 2, so the crate's
        // centre belongs at 2.5.
        platform->transform().SetPosition({0, -0.5f + 2.0f * frame / 50.0f, 0});
        Step();
    }
    // The crate flies on a little when the platform stops, then settles on it again.
    RunFrames(60, Time::fixedDeltaTime);
    EXPECT_NEAR(crate->transform().position().y, 2.5f, 0.03f);
}

TEST_F(PhysicsFixture, ADynamicBodyFallsWithTheCollidersBelowItAndCanBeTeleported) {
    AddBox(Place("ground", {0, -0.5f, 0}), {20, 1, 20});
    GameObject* body = Place("broken body", {0, 5, 0});
    AddBody(body, false);
    // The body's own object has no collider; the shape that lands is on this child, one unit
    // lower. With a half height of 0.25 the leg rests at 0.25 and the root at 1.25.
    GameObject* leg = GameObject::Create("leg", &body->transform());
    leg->transform().SetLocalPosition({0, -1, 0});
    AddBox(leg, {0.5f, 0.5f, 0.5f});
    RunFrames(120, Time::fixedDeltaTime);
    // The leg, not the bodiless root, stands on the ground.
    EXPECT_NEAR(leg->transform().position().y, 0.25f, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 10.0f));
    // The hit names the object that carries the collider, not the parent that carries the body.
    EXPECT_EQ(&hit.collider->gameObject(), leg);

    // Writing the transform of a dynamic body must reach the simulation, or the next step would
    // put the old position back. X 8 is still above the ground, which reaches to 10.
    body->transform().SetPosition({8, 5, 0});
    RunFrames(120, Time::fixedDeltaTime);
    EXPECT_NEAR(body->transform().position().x, 8.0f, 0.05f);
    EXPECT_NEAR(leg->transform().position().y, 0.25f, 0.05f);
}

}  // namespace
}  // namespace rn::test
