#include "GuardFixture.h"
#include "game/frame/GlobalGameBools.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class AlertMeter : public GuardFixture {
protected:
    // The ninja placed beside the guard, and frames run up to the one the guard sees it in.
    WarningSignal& GuardThatSeesTheNinja(float fillSpeed = 2.0f) {
        WarningSignal& guard = MakeGuard(Standing({0.0f, 0.0f, 0.0f}, fillSpeed));
        PlaceNinja(guard.transform().position() + glm::vec3(0.0f, 0.0f, 1.5f));
        EXPECT_GT(RunUntil([&] { return Meter(guard) > 0.0f; }, 16), 0);
        return guard;
    }
};

TEST_F(AlertMeter, FillsIn1OverFillSpeedSecondsAndLosesOneFrameLater) {
    LogCapture warnings(LogLevel::Warning);
    WarningSignal& guard = GuardThatSeesTheNinja(2.0f);
    // The first step comes in the frame of the sighting; half a second is 32 steps of 1/64 s.
    EXPECT_FLOAT_EQ(Meter(guard), 2.0f * kTick);
    EXPECT_TRUE(MeterShown(guard));
    Run(30);
    EXPECT_LT(Meter(guard), 1.0f);
    Run(1);
    EXPECT_EQ(Meter(guard), 1.0f);
    EXPECT_TRUE(events.gameOvers.empty());
    Run(1);
    EXPECT_THAT(events.gameOvers, ElementsAre(Pair(false, "Alarm raised!")));
    EXPECT_THAT(warnings.lines, ElementsAre("Игрок обнаружен!"));
    Run(64);
    EXPECT_EQ(events.gameOvers.size(), 1u) << "a full meter stops";
    EXPECT_TRUE(guard.stop);
    EXPECT_TRUE(MeterShown(guard)) << "the full meter stays up";
    EXPECT_THAT(events.detections, ElementsAre(true));
}

TEST_F(AlertMeter, TrainingLevelOnlyLogsAFullMeter) {
    GlobalGameBools::trainLevel = true;
    LogCapture warnings(LogLevel::Warning);
    WarningSignal& guard = GuardThatSeesTheNinja(4.0f);
    RunFor(1.0f);
    EXPECT_TRUE(events.gameOvers.empty());
    EXPECT_THAT(warnings.lines, ElementsAre("Игрок обнаружен!"));
    EXPECT_EQ(Meter(guard), 1.0f);
    EXPECT_TRUE(MeterShown(guard));
}

// Only once the meter is past a quarter may distance turn it back, and only beyond the margin.
TEST_F(AlertMeter, ANinjaGettingAwayTurnsTheMeterBackOnlyPastAQuarterAndBeyondTheMargin) {
    const struct {
        float beyondStealth;
        bool drains;
    } cases[] = {{0.2f, true}, {6.0f, true}, {0.1f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beyondStealth);
        StartOver();
        LogCapture warnings(LogLevel::Warning);
        WarningSignal& guard = GuardThatSeesTheNinja(2.0f);
        PutNinjaFrom(guard, kStealth + c.beyondStealth);
        float peak = Meter(guard);
        const int frames = RunUntil([&] {
            peak = std::max(peak, Meter(guard));
            return guard.stop;
        });
        ASSERT_GT(frames, 0);
        if (c.drains) {
            // The step that passes a quarter hands over to the drain, which steps down in that frame.
            EXPECT_GE(peak, 0.25f);
            EXPECT_LE(peak, 0.25f + 2.0f * kTick);
            EXPECT_EQ(Meter(guard), 0.0f);
            EXPECT_FALSE(MeterShown(guard)) << "an empty meter is hidden";
            EXPECT_THAT(warnings.lines, ElementsAre("Игрок потерян!"));
            EXPECT_TRUE(events.gameOvers.empty());
        } else {
            EXPECT_EQ(Meter(guard), 1.0f);
            EXPECT_EQ(events.gameOvers.size(), 1u);
        }
    }
}

TEST_F(AlertMeter, SmokeTurnsAFillIntoADrainAndItsEndTurnsItBack) {
    WarningSignal& guard = GuardThatSeesTheNinja(1.0f);
    Run(8);
    const float beforeSmoke = Meter(guard);
    EventSender::smokeBombInstalled.Raise(true);
    EXPECT_TRUE(GlobalGameBools::invisible);
    Run(4);
    const float inSmoke = Meter(guard);
    EXPECT_LT(inSmoke, beforeSmoke);
    EXPECT_FALSE(guard.stop) << "the drain is running";
    EventSender::smokeBombInstalled.Raise(false);
    EXPECT_FALSE(GlobalGameBools::invisible);
    Run(4);
    EXPECT_GT(Meter(guard), inSmoke);
    EXPECT_TRUE(MeterShown(guard));
}

// Smoke that ends after the meter has emptied starts it again only for a ninja within sight.
TEST_F(AlertMeter, SmokeEndingAfterTheMeterEmptiedRefillsOnlyWithinTheStealthDistance) {
    for (const float distance : {1.5f, kStealth + 1.0f}) {
        SCOPED_TRACE(distance);
        StartOver();
        WarningSignal& guard = GuardThatSeesTheNinja(4.0f);
        EventSender::smokeBombInstalled.Raise(true);
        ASSERT_GT(RunUntil([&] { return guard.stop; }), 0);
        ASSERT_EQ(Meter(guard), 0.0f);
        PutNinjaFrom(guard, distance);
        EventSender::smokeBombInstalled.Raise(false);
        Run(2);
        EXPECT_EQ(Meter(guard) > 0.0f, distance < kStealth);
    }
}

TEST_F(AlertMeter, ANinjaArrivingUnderSmokeIsNotSeenUntilItComesBackAfterTheSmoke) {
    WarningSignal& guard = MakeGuard(Standing());
    EventSender::smokeBombInstalled.Raise(true);
    PlaceNinja(guard.transform().position() + glm::vec3(0.0f, 0.0f, 1.0f));
    Run(8);
    EventSender::smokeBombInstalled.Raise(false);
    Run(8);
    EXPECT_EQ(Meter(guard), 0.0f) << "a guard that never ran its meter ignores the smoke's end";
    EXPECT_FALSE(guard.stop);
    EXPECT_FALSE(MeterShown(guard));
    EXPECT_TRUE(events.detections.empty());

    PutNinjaFrom(guard, 10.0f);
    Run(4);
    PutNinjaFrom(guard, 1.0f);
    Run(4);
    EXPECT_GT(Meter(guard), 0.0f);
    EXPECT_THAT(events.detections, ElementsAre(false, true)) << "leaving is told even when unseen";
}

TEST_F(AlertMeter, ASecondSightingWithoutLeavingDoesNotRestartTheMeter) {
    WarningSignal& guard = GuardThatSeesTheNinja(1.0f);
    Run(4);
    const float before = Meter(guard);
    PlayerDetector& detector = *guard.gameObject().GetComponentInChildren<PlayerDetector>();
    detector.OnTriggerEnter(*ninja->GetComponent<CapsuleCollider>());
    Run(1);
    EXPECT_FLOAT_EQ(Meter(guard), before + kTick);
    EXPECT_THAT(events.detections, ElementsAre(true));
}

// The ninja's capsule reaches into the sight from beyond the margin, so this sighting hands the
// new fill over to a drain in its very first step: one drain must run, not a fill beside it.
TEST_F(AlertMeter, ASightingAtTheEdgeWhileTheMeterDrainsLeavesOneDrainRunning) {
    WarningSignal& guard = GuardThatSeesTheNinja(1.0f);
    Run(32);
    PutNinjaFrom(guard, 10.0f);
    Run(8);
    ASSERT_GT(Meter(guard), 0.25f);
    PutNinjaFrom(guard, kStealth + 0.3f);
    ASSERT_GT(RunUntil([&] { return events.detections.back(); }, 16), 0);
    const float atSighting = Meter(guard);
    Run(4);
    EXPECT_FLOAT_EQ(Meter(guard), atSighting - 4.0f * kTick);
}

TEST_F(AlertMeter, SightRadiusFollowsTheAnnouncedRecord) {
    WarningSignal& guard = MakeGuard(Standing());
    PlayerDetector& detector = *guard.gameObject().GetComponentInChildren<PlayerDetector>();
    EXPECT_FLOAT_EQ(detector.trigger->radius(), kStealth);
    SaveObject record;
    record.stealthDistance = 5.5f;
    EventSender::receivData.Raise(record);
    EXPECT_FLOAT_EQ(detector.trigger->radius(), 5.5f);
}

}  // namespace
}  // namespace rn::test
