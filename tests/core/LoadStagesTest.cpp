/*
 * Checks how scoped timers share out loading time among named stages. A StageTimer reports to the
 * recording that is current when it starts, and an inner timer's time is not counted again for the
 * outer one. Scopes and declaration order matter throughout, because timers and recordings act
 * when they are destroyed.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/LoadStages.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Field;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

TEST(LoadStages, AnInnerTimerCountsOnlyTowardItsOwnStage) {
    rn::LoadStages stages;
    double outerWall = 0.0;
    {
        rn::LoadStages::Recording recording(stages);
        const auto start = std::chrono::steady_clock::now();
        {
            rn::StageTimer build("build objects");
            rn::StageTimer physics("physics");
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        outerWall = MillisecondsSince(start);
    }
    // Stages are listed by when they began: "physics" finishes first but comes second.
    EXPECT_THAT(stages.stages(), ElementsAre(Field(&rn::LoadStages::Stage::name, "build objects"),
                                             Field(&rn::LoadStages::Stage::name, "physics")));
    EXPECT_GE(stages.Milliseconds("physics"), 30.0);
    // If the outer stage also counted the 30 ms sleep, the two together would exceed the measured
    // wall time.
    EXPECT_LE(stages.Milliseconds("build objects"), outerWall - stages.Milliseconds("physics"));
    EXPECT_DOUBLE_EQ(stages.TotalMilliseconds(),
                     stages.Milliseconds("physics") + stages.Milliseconds("build objects"));
}

TEST(LoadStages, RepeatedStagesAddUpAndTimersOutsideARecordingAreLost) {
    rn::LoadStages stages;
    {
        // Declared before the recording, so it starts before it and is destroyed after it; its
        // time belongs to no one.
        rn::StageTimer unrecorded("read");
        rn::LoadStages::Recording recording(stages);
        for (int i = 0; i < 3; ++i) {
            rn::StageTimer timer("physics");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    rn::StageTimer afterwards("validate");
    ASSERT_EQ(stages.stages().size(), 1u);
    EXPECT_GE(stages.Milliseconds("physics"), 15.0);
    // A stage that was never recorded reads as zero.
    EXPECT_EQ(stages.Milliseconds("read"), 0.0);
}

TEST(LoadStages, ARecordingInsideAnotherTakesOverUntilItEnds) {
    rn::LoadStages outer;
    rn::LoadStages inner;
    {
        rn::LoadStages::Recording outerRecording(outer);
        rn::StageTimer build("build objects");
        {
            rn::LoadStages::Recording innerRecording(inner);
            rn::StageTimer read("read");
        }
        // The inner recording has ended, so this timer counts toward the outer one again.
        rn::StageTimer physics("physics");
    }
    EXPECT_THAT(inner.stages(), ElementsAre(Field(&rn::LoadStages::Stage::name, "read")));
    EXPECT_THAT(outer.stages(), ElementsAre(Field(&rn::LoadStages::Stage::name, "build objects"),
                                            Field(&rn::LoadStages::Stage::name, "physics")));
}

TEST(LoadStages, SummaryNamesEveryStageInOrderWithTheTotal) {
    rn::LoadStages stages;
    stages.Add("read", 0.25);
    stages.Add("validate", 1.5);
    // Adds to the existing "read" entry, 0.25 + 0.25 = 0.50, which keeps its place at the front.
    stages.Add("read", 0.25);
    EXPECT_EQ(stages.Summary(), "read 0.50 ms, validate 1.50 ms, total 2.00 ms");
}

}  // namespace
