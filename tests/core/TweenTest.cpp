/*
 * Checks the life of a tween from start to end: easing, loops, delay, completion, killing, targets
 * and stale handles. Most tests animate the fixture's float through a getter and a setter and
 * count completions, while time moves when a test calls TweenManager's Update. That call takes
 * scaled seconds first and unscaled seconds second; the Advance helper passes the same step for
 * both. The manager is shared, so the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TweenManager.h"
#include "engine/core/Tweens.h"

namespace rn::test {
namespace {

// Something a tween can be filed under and outlive.
struct Owner : Object {};

// Tweens of a plain float, driven by hand.
class Tweening : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::Get().Reset(); }
    // Tweens made by ToValue hold this fixture's address, so they must be gone from the manager
    // before the fixture is.
    void TearDown() override { TweenManager::Get().Reset(); }

    // Starts from whatever the value is when the tween first reads it, not from a fixed number,
    // and counts its completion. Calling OnComplete on the result would put the count at risk, so
    // tests add other callbacks instead.
    Tween ToValue(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .OnComplete([this] { ++completions; });
    }

    static void Advance(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            TweenManager::Get().Update(seconds, seconds);
        }
    }

    float value = 0.0f;
    int completions = 0;
};

TEST_F(Tweening, ReachesTheEndExactlyCompletesOnceAndEnds) {
    const Tween tween = ToValue(10.0f, 1.0f).SetEase(Ease::Linear);
    int updates = 0;
    tween.OnUpdate([&updates] { ++updates; });
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Advance(0.25f, 3);
    // Exact equality on purpose: the last update must set the end value itself, not a sum of
    // rounded steps.
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(tween.IsActive());
    // One update past the end shows that a finished tween does not complete a second time.
    Advance(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(Tweening, UsesOutQuadUnlessToldOtherwise) {
    ToValue(1.0f, 1.0f);
    Advance(0.5f);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75; a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(Tweening, ZeroDurationJumpsToTheEndOnTheFirstUpdate) {
    ToValue(4.0f, 0.0f);
    // Creating the tween moves nothing, even with no duration. It takes an update, though one of
    // zero seconds is enough.
    EXPECT_EQ(value, 0.0f);
    Advance(0.0f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
}

// One row of the loop table. A count of 0 plays once, so its value has already settled at 1 when
// the others are halfway through their second loop.
struct LoopCase {
    int loops;
    LoopType type;
    float atOneAndAHalf;  // value 1.5 loops in (0 → 1, linear)
    float atEnd;
};

class TweenLoops : public Tweening, public ::testing::WithParamInterface<LoopCase> {};

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{2, LoopType::Yoyo, 0.5f, 0.0f},
                                           LoopCase{3, LoopType::Yoyo, 0.5f, 1.0f},
                                           LoopCase{2, LoopType::Restart, 0.5f, 1.0f},
                                           LoopCase{3, LoopType::Restart, 0.5f, 1.0f},
                                           LoopCase{0, LoopType::Yoyo, 1.0f, 1.0f}));

TEST_P(TweenLoops, EndWhereTheLastLoopEnds) {
    const LoopCase& c = GetParam();
    const Tween tween = ToValue(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Advance(0.75f);
    // Now 1.5 s in. Yoyo is halfway back and Restart halfway out again, so both read 0.5. This
    // step also crosses a loop boundary in the middle of an update.
    Advance(0.75f);
    EXPECT_NEAR(value, c.atOneAndAHalf, 1e-5f);
    // Two more seconds, 3.5 in all, outlast even the three-loop rows. An odd number of yoyo loops
    // ends at 1, an even number at 0.
    Advance(0.1f, 20);
    EXPECT_EQ(value, c.atEnd);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, YoyoPlaysTheCurveBackwardsOnTheWayBack) {
    ToValue(1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    // A single update plays the whole first loop and 0.25 s of the second.
    Advance(1.25f);
    // Three quarters of the way back along the same curve: InQuad(0.75).
    EXPECT_NEAR(value, 0.5625f, 1e-5f);
}

TEST_F(Tweening, EndlessLoopsNeverComplete) {
    const Tween tween = ToValue(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Advance(0.01f, 1000);  // ten whole loops, an even number: heading out again
    Advance(0.125f);
    // 0.125 s is a quarter of a 0.5 s loop, hence 0.25. The wide tolerance takes up the rounding
    // of a thousand small steps.
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, DelayWaitsAndReadsTheStartValueWhenItEnds) {
    ToValue(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Advance(0.25f);
    value = 2.0f;  // moved by someone else during the delay
    // The delay is used up exactly here, with no time left over to play, so the value stays at 2.
    Advance(0.25f);
    EXPECT_EQ(value, 2.0f);
    // The rest of the frame in which the delay ends is played.
    Advance(0.75f);
    // The start is the moved value: 2 + (10 - 2) * 0.75 = 8. A start read at creation would give
    // 7.5.
    EXPECT_FLOAT_EQ(value, 8.0f);
}

// One way of stopping a half-played tween, through its handle or through its target, with the
// value and completion count it must leave behind.
struct StopCase {
    const char* name;
    // A plain function pointer, so the table's lambdas cannot capture and work on what they are
    // passed.
    void (*stop)(const Tween& tween, Owner& target);
    float expected;
    int completions;
};

class TweenStops : public Tweening, public ::testing::WithParamInterface<StopCase> {};

INSTANTIATE_TEST_SUITE_P(
    Stops, TweenStops,
    ::testing::Values(StopCase{"Kill", [](const Tween& t, Owner&) { t.Kill(); }, 5.0f, 0},
                      StopCase{"KillCompleting", [](const Tween& t, Owner&) { t.Kill(true); }, 10.0f, 1},
                      StopCase{"Complete", [](const Tween& t, Owner&) { t.Complete(); }, 10.0f, 1},
                      StopCase{"KillTarget", [](const Tween&, Owner& o) { Tweens::Kill(o); }, 5.0f, 0},
                      StopCase{"CompleteTarget", [](const Tween&, Owner& o) { Tweens::Kill(o, true); }, 10.0f,
                               1}),
    [](const auto& info) { return info.param.name; });

TEST_P(TweenStops, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    const StopCase& c = GetParam();
    Owner owner;
    const Tween tween = ToValue(10.0f, 1.0f).SetEase(Ease::Linear).SetTarget(owner);
    // Halfway from 0 to 10, so a value of 5 means the tween was left where it was and 10 means it
    // jumped to the end.
    Advance(0.5f);
    c.stop(tween, owner);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(completions, c.completions);
    EXPECT_FALSE(tween.IsActive());
    // Runs to where the tween would have ended: a stopped one must neither move the value nor
    // complete again.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(completions, c.completions);
}

TEST_F(Tweening, CompleteBeforeTheDelayEndsStillLandsOnTheFinalLoopValue) {
    const Tween tween = ToValue(10.0f, 1.0f).SetDelay(3.0f).SetLoops(2, LoopType::Yoyo);
    // Changed after creation but before the tween has started, so Complete has to read the start
    // value itself. From 1 out to 10 and back is 1; a start taken at creation would land on 0.
    value = 1.0f;
    tween.Complete();
    EXPECT_EQ(value, 1.0f);  // two yoyo loops end where they started
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, KillByTargetSparesOtherTargets) {
    Owner mine;
    Owner theirs;
    const Tween a = ToValue(1.0f, 1.0f).SetTarget(mine);
    const Tween b = ToValue(1.0f, 1.0f).SetTarget(mine);
    const Tween c = ToValue(1.0f, 1.0f).SetTarget(theirs);
    // A tween without a target must not be swept up when some target's tweens are killed.
    const Tween untargeted = ToValue(1.0f, 1.0f);
    Tweens::Kill(mine);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_TRUE(untargeted.IsActive());
}

TEST_F(Tweening, EndQuietlyOnceTheTargetIsDestroyed) {
    // Held by pointer so that the target can be destroyed while its tween is half played.
    auto owner = std::make_unique<Owner>();
    int updates = 0;
    const Tween tween = ToValue(1.0f, 1.0f).SetTarget(*owner).OnUpdate([&updates] { ++updates; });
    Advance(0.5f);
    const float before = value;
    owner.reset();
    Advance(0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, before);
    // Just the update from before the destruction. The one after it ends the tween without calling
    // the setter or any callback.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 0);
    // Completing through the handle afterwards is ignored, so the count stays at zero.
    tween.Complete();
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, OldHandlesNeverReachTheTweenThatReusesTheirSlot) {
    const Tween finished = ToValue(1.0f, 0.1f);
    Advance(0.2f);
    ASSERT_FALSE(finished.IsActive());
    // Made once the first tween has ended, so it can take over that tween's slot while the old
    // handle still exists.
    const Tween next = ToValue(5.0f, 1.0f);
    finished.Kill();
    finished.Complete();
    // Setters on a stale handle must be ignored as well, and still return something that can be
    // chained.
    finished.SetLoops(-1).SetDelay(10.0f);
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(completions, 1);
    // A default-made handle belongs to no tween and is inactive from the start.
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(Tweening, UnscaledTweensRunWhileScaledTimeStandsStill) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // No scaled time passes but half a second of unscaled time does, as when the game is paused
    // with its time scale at zero.
    TweenManager::Get().Update(0.0f, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(Tweening, VectorAndRotationValuesInterpolate) {
    glm::vec3 position(0.0f);
    glm::quat rotation(1, 0, 0, 0);
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Tweens::To([&] { return position; }, [&](glm::vec3 v) { position = v; }, glm::vec3(2, 4, -6), 1.0f)
        .SetEase(Ease::Linear);
    // Written as -q: the short way is still a quarter turn, not three quarters.
    Tweens::To([&] { return rotation; }, [&](glm::quat q) { rotation = q; }, -quarterTurn, 1.0f)
        .SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_NEAR(glm::distance(position, glm::vec3(1, 2, -3)), 0.0f, 1e-5f);
    const glm::quat eighthTurn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // q and -q are the same rotation, so the sign of the dot product is dropped; 1 means the two
    // agree.
    EXPECT_NEAR(std::abs(glm::dot(rotation, eighthTurn)), 1.0f, 1e-5f);
}

TEST_F(Tweening, CallbacksMayKillChainAndStartTweensSafely) {
    // Free slots on both sides of the ones used below, as in a pool that has been running a while.
    for (int i = 0; i < 8; ++i) {
        ToValue(1.0f, 1.0f);
    }
    // Drops the eight tweens without completing them, which the check for zero completions further
    // down relies on.
    TweenManager::Get().Reset();

    // A leg that ends itself on update never completes.
    const Tween selfKilling = ToValue(1.0f, 1.0f);
    // The callback holds its own copy of the handle, so the tween can be killed from inside its
    // own update.
    selfKilling.OnUpdate([selfKilling] { selfKilling.Kill(); });

    // A chain: each completion starts the next leg, which waits for the next update.
    float chained = 0.0f;
    std::vector<float> legsStartedAt;
    // Notes where the leg before it ended, then starts another until three are noted. The legs run
    // 0 to 1, 1 to 2 and 2 to 3, and the third call starts nothing.
    std::function<void()> startLeg = [&] {
        legsStartedAt.push_back(chained);
        if (legsStartedAt.size() < 3) {
            Tweens::To([&] { return chained; }, [&](float v) { chained = v; }, chained + 1.0f, 0.1f)
                .OnComplete(startLeg);
        }
    };
    Tweens::To([&] { return chained; }, [&](float v) { chained = v; }, 1.0f, 0.1f).OnComplete(startLeg);

    // An update callback that grows the pool past its first chunk while the pass runs.
    std::vector<float> sinks(600, 0.0f);
    const Tween grower = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    grower.OnUpdate([&sinks, grower] {
        for (float& sink : sinks) {
            Tweens::To([&sink] { return sink; }, [&sink](float v) { sink = v; }, 1.0f, 0.5f);
        }
        // Takes the callback off its own tween while it runs; otherwise the next update would make
        // another 600 tweens.
        grower.OnUpdate(nullptr);
    });

    Advance(0.1f);
    EXPECT_FALSE(selfKilling.IsActive());
    EXPECT_EQ(completions, 0);
    // The second leg was started during this update but has not been played yet, so just one end
    // is noted.
    EXPECT_EQ(legsStartedAt, std::vector<float>{1.0f});
    EXPECT_EQ(sinks[0], 0.0f);  // made during the pass: not moved yet
    // Each of these two updates finishes one 0.1 s leg, which gives the ends 2 and 3.
    Advance(0.1f, 2);
    EXPECT_EQ(legsStartedAt, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    Advance(0.5f);
    // 0.2 s and then 0.5 s have passed since the pass that made them, more than their 0.5 s, so
    // even the last one has arrived.
    EXPECT_EQ(sinks[599], 1.0f);
}

TEST_F(Tweening, ToWithoutAccessorsStartsNothingAndSaysSo) {
    std::vector<std::string> errors;
    const int hook = AddLogHook([&errors](const LogLine& line) {
        if (line.level == LogLevel::Error) {
            errors.push_back(line.text);
        }
    });
    const Tween tween = Tweens::To(
        std::function<float()>(), [](float) {}, 1.0f, 1.0f);
    // The hook writes to a local of this test, so it is removed before an assertion can leave the
    // function early.
    RemoveLogHook(hook);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
    // Stops the test if nothing was logged, since the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Tweens::To"), std::string::npos);
}

}  // namespace
}  // namespace rn::test
