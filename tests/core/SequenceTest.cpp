/*
 * Checks how coroutine sequences started on a component run, wait and end. Two small components
 * supply the sequences: one counts the steps it reaches, the other holds a local object whose
 * destructor reports that the coroutine frame is gone. The tests step the engine frame by frame,
 * counting 60 frames to a second, and read the outcome from those counters and flags and from
 * SequenceScheduler.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rn::test {
namespace {

class Waiter : public Component {
public:
    int steps = 0;
    SequenceHandle running;

    Sequence WaitOneSecond() {
        ++steps;
        co_await Wait(1.0f);
        ++steps;
    }
};

// Says when the frame it lives in is destroyed, and may stop another sequence as it goes.
struct Sentinel {
    bool* destroyed;
    SequenceHandle stopOnDestroy;
    ~Sentinel() {
        *destroyed = true;
        if (stopOnDestroy.valid()) {
            SequenceScheduler::Get().Stop(stopOnDestroy);
        }
    }
};

class Sentinels : public Component {
public:
    // The sentinel is a local of the coroutine, so it lives across the wait and is destroyed with
    // the frame, whether the sequence finishes or is stopped.
    Sequence WaitHolding(bool* destroyed, SequenceHandle stopOnDestroy, float seconds) {
        Sentinel sentinel{destroyed, stopOnDestroy};
        co_await Wait(seconds);
    }
};

class Sequences : public EngineFixture {
protected:
    Waiter& MakeWaiter() { return GameObject::Create("waiter")->AddComponent<Waiter>(); }
};

TEST_F(Sequences, RunToFirstWaitAtOnceAndResumeAfterScaledSecond) {
    Waiter& waiter = MakeWaiter();
    waiter.running = waiter.StartSequence(waiter.WaitOneSecond());
    EXPECT_EQ(waiter.steps, 1);
    RunFrames(59);
    EXPECT_EQ(waiter.steps, 1);
    RunFrames(1);
    EXPECT_EQ(waiter.steps, 2);
    EXPECT_FALSE(SequenceScheduler::Get().IsRunning(waiter.running));
}

TEST_F(Sequences, StandStillWhileTimeScaleIsZero) {
    Waiter& waiter = MakeWaiter();
    waiter.StartSequence(waiter.WaitOneSecond());
    Time::timeScale = 0.0f;
    // Ten seconds' worth of frames, far more than the wait; none of them may count towards it.
    RunFrames(600);
    EXPECT_EQ(waiter.steps, 1);
    Time::timeScale = 1.0f;
    RunFrames(60);
    EXPECT_EQ(waiter.steps, 2);
}

TEST_F(Sequences, StopByHandleByDeactivationAndByDestroyButNotByDisabling) {
    struct Case {
        const char* name;
        std::function<void(Waiter&)> act;
        // -1 means the waiter itself must be gone, 1 that the sequence stopped during its wait, 2
        // that it ran to the end.
        int expectedSteps;
    };
    const Case cases[] = {
        {"stopped", [](Waiter& w) { w.StopSequence(w.running); }, 1},
        {"deactivated", [](Waiter& w) { w.gameObject().SetActive(false); }, 1},
        {"destroyed", [](Waiter& w) { Destroy(&w.gameObject()); }, -1},
        {"component disabled", [](Waiter& w) { w.SetEnabled(false); }, 2},
    };
    for (const Case& c : cases) {
        // The cases share one test, so a sequence left by one would otherwise show up in the next
        // one's running count.
        Engine::Get().Reset();
        Waiter& waiter = MakeWaiter();
        Ref<Waiter> ref = &waiter;
        waiter.running = waiter.StartSequence(waiter.WaitOneSecond());
        c.act(waiter);
        RunFrames(120);
        if (c.expectedSteps < 0) {
            EXPECT_FALSE(ref) << c.name;
        } else {
            EXPECT_EQ(ref->steps, c.expectedSteps) << c.name;
        }
        EXPECT_EQ(SequenceScheduler::Get().RunningCount(), 0u) << c.name;
    }
}

TEST_F(Sequences, InvokeCallsOnceAfterDelay) {
    Waiter& waiter = MakeWaiter();
    int calls = 0;
    waiter.Invoke([&] { ++calls; }, 0.5f);
    RunFrames(29);
    EXPECT_EQ(calls, 0);
    // The delay ends at frame 30. Going on to frame 60 would expose a call that repeats every half
    // second.
    RunFrames(31);
    EXPECT_EQ(calls, 1);
}

TEST_F(Sequences, ASequenceStoppedAsAnotherEndsIsEndedToo) {
    auto& owner = GameObject::Create("sentinels")->AddComponent<Sentinels>();
    bool firstGone = false;
    bool secondGone = false;
    const SequenceHandle second = owner.StartSequence(owner.WaitHolding(&secondGone, {}, 10.0f));
    // The first ends first and, as its frame goes, stops the second.
    owner.StartSequence(owner.WaitHolding(&firstGone, second, 0.5f));
    RunFrames(31);
    EXPECT_TRUE(firstGone);
    EXPECT_FALSE(SequenceScheduler::Get().IsRunning(second));
    // The stopped sequence may keep its coroutine frame until this next engine frame.
    RunFrames(1);
    EXPECT_TRUE(secondGone);
    EXPECT_EQ(SequenceScheduler::Get().RunningCount(), 0u);
}

}  // namespace
}  // namespace rn::test
