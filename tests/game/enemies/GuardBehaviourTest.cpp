/*
 * Takes guards through idling, patrolling and running to a noise, and checks their state,
 * animation flags, speed and resting place. Noises are raised on the hub and act within the call,
 * while walking and waiting need frames. RunUntil stops in the first frame that finds the guard
 * idle, so the waits that follow are counted from its arrival.
 */
#include "GuardFixture.h"

namespace rn::test {
namespace {

using Tipe = WarningSignal::EmenyTipe;

class GuardBehaviour : public GuardFixture {
protected:
    static GuardSetup Patrolling(float patrolDistance) {
        GuardSetup setup = Standing();
        setup.behaviour = static_cast<int>(Tipe::Patrol);
        setup.patrolDistance = patrolDistance;
        setup.moveSpeed = 2.0f;
        return setup;
    }
    static bool Idle(const WarningSignal& guard) { return guard.currentTipe == Tipe::Idle; }
    static bool Walking(const WarningSignal& guard) {
        return guard.enemyAnimation->animator->GetBool("walk");
    }
};

TEST_F(GuardBehaviour, PatrolWalksTheLegBehindTheGuardAndBackWithFiveSecondStops) {
    WarningSignal& guard = MakeGuard(Patrolling(3.0f));
    const glm::vec3 start = guard.startPos;
    EXPECT_NEAR(Flat(guard.patrolDirection, start + glm::vec3(0.0f, 0.0f, -3.0f)), 0.0f, 1e-4f)
        << "the leg runs opposite to the way the guard faces";
    Run(2);
    EXPECT_TRUE(Walking(guard));
    EXPECT_FLOAT_EQ(guard.agent->speed, 2.0f);

    // The first stop is at the far end, and `moveForward` is true there; the second is back at the
    // start, where it is false.
    ASSERT_GT(RunUntil([&] { return Idle(guard); }), 0);
    EXPECT_LE(glm::distance(guard.transform().position(), guard.patrolDirection), guard.stopDist);
    EXPECT_TRUE(guard.moveForward);
    const glm::vec3 farEnd = guard.transform().position();
    // 4.9 s rounds to 314 frames, short of the 320 that make five seconds. The 0.2 s below adds
    // 13, so the wait has to end between the two checks.
    RunFor(4.9f);
    EXPECT_TRUE(Idle(guard));
    EXPECT_FALSE(Walking(guard));
    EXPECT_LT(glm::distance(guard.transform().position(), farEnd), 0.05f) << "it stands while it waits";
    RunFor(0.2f);
    EXPECT_EQ(guard.currentTipe, Tipe::Patrol);

    ASSERT_GT(RunUntil([&] { return Idle(guard); }), 0);
    EXPECT_LE(glm::distance(guard.transform().position(), start), guard.stopDist);
    EXPECT_FALSE(guard.moveForward);
}

// A noise exactly at the edge of earshot is out of it.
TEST_F(GuardBehaviour, HearsANoiseOnlyCloserThanItsBlindDistance) {
    for (const float blindDistance : {5.0f, 5.01f}) {
        SCOPED_TRACE(blindDistance);
        StartOver();
        WarningSignal& guard = MakeGuard(Standing());
        // The offset (3, 0, 4) is exactly 5 long, which puts the noise right on the first blind
        // distance and just inside the second. Its direction is (0.6, 0, 0.8), the heading checked
        // below.
        const glm::vec3 noise = guard.transform().position() + glm::vec3(3.0f, 0.0f, 4.0f);
        EventSender::receivePosition.Raise(noise, blindDistance);
        const bool heard = blindDistance > 5.0f;
        EXPECT_EQ(guard.currentTipe, heard ? Tipe::Alarm : Tipe::Idle);
        EXPECT_EQ(guard.rootImage->enabled(), heard);
        if (heard) {
            EXPECT_EQ(guard.currentPoint, noise);
            EXPECT_NEAR(glm::dot(guard.transform().forward(), glm::vec3(0.6f, 0.0f, 0.8f)), 1.0f, 1e-4f)
                << "it turns to the noise";
        }
        EXPECT_TRUE(events.gameOvers.empty()) << "noises leave the meter alone";
    }
}

TEST_F(GuardBehaviour, RunsBelowTheNoiseAndStandsThere) {
    GuardSetup setup = Standing();
    setup.runSpeed = 5.0f;
    WarningSignal& guard = MakeGuard(setup);
    // As high as a kunai flies: the guard cannot get up there, only below it.
    const glm::vec3 noise = guard.transform().position() + glm::vec3(4.0f, 1.0f, 0.0f);
    EventSender::receivePosition.Raise(noise, 10.0f);
    Run(2);
    EXPECT_TRUE(guard.enemyAnimation->animator->GetBool("run"));
    EXPECT_FLOAT_EQ(guard.agent->speed, 5.0f);
    ASSERT_GT(RunUntil([&] { return Idle(guard); }), 0);
    EXPECT_FALSE(guard.enemyAnimation->animator->GetBool("run"));
    EXPECT_FALSE(guard.rootImage->enabled());
    // Longer than a patrol's five-second stop, so a guard that wrongly took up a wait timer here
    // would have left Idle by now.
    RunFor(5.1f);
    EXPECT_EQ(guard.currentTipe, Tipe::Idle) << "an idle guard stays where the noise was";
    // It is told to stop once within reach of the point and brakes to a stand about there.
    EXPECT_LT(Flat(guard.transform().position(), noise), 2.0f * guard.stopDist);
}

// A timer once started is never cancelled: the one from the patrol's stop ends a chase begun since.
TEST_F(GuardBehaviour, ThePatrolStopsTimerEndsAChaseBegunMeanwhile) {
    GuardSetup setup = Patrolling(2.0f);
    setup.runSpeed = 2.0f;
    WarningSignal& guard = MakeGuard(setup);
    ASSERT_GT(RunUntil([&] { return Idle(guard); }), 0);
    RunFor(2.0f);
    // At speed 2 the 10 to the noise take about five seconds. Only 3.1 s of chase are run, at most
    // 6.2 of the way, so the chase cannot have ended by arriving.
    const glm::vec3 noise = guard.transform().position() + glm::vec3(10.0f, 0.0f, 0.0f);
    EventSender::receivePosition.Raise(noise, 20.0f);
    // Together with the 2 s before the noise this makes 4.9 s since the stop, so the old timer is
    // still to fire; the next 0.2 s carries it past five.
    RunFor(2.9f);
    EXPECT_EQ(guard.currentTipe, Tipe::Alarm);
    RunFor(0.2f);
    EXPECT_EQ(guard.currentTipe, Tipe::Patrol);
    EXPECT_GT(glm::distance(guard.transform().position(), noise), guard.stopDist);
}

TEST_F(GuardBehaviour, AnAlarmGuardRunsToTheWorldOriginUntilANoiseSaysOtherwise) {
    // About 7.07 from the origin, so the guard has to run there and does not merely start within
    // `stopDist`.
    GuardSetup setup = Standing({5.0f, 0.0f, 5.0f});
    setup.behaviour = static_cast<int>(Tipe::Alarm);
    WarningSignal& guard = MakeGuard(setup);
    ASSERT_GT(RunUntil([&] { return Idle(guard); }), 0);
    EXPECT_LE(glm::length(guard.transform().position()), guard.stopDist);
}

}  // namespace
}  // namespace rn::test
