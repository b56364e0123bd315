/*
 * Drives a ScriptRunner through scripted waits and expectations while the test raises game events
 * in chosen frames. Each frame runs BeforeFrame, then the clock, then the raise, then AfterFrame,
 * until the runner has no more to do. Results are read from failures() and from the held list of
 * Summary, which names the step, the frame of the raise and how many frames into its window that
 * was.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "engine/core/Time.h"
#include "game/frame/EventSender.h"
#include "game/replay/ScriptRunner.h"

namespace rn::test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Raises = std::map<std::uint64_t, std::function<void()>>;

// Runs frames until the runner is done; `during[n]` is called in frame n.
void RunFrames(ScriptRunner& runner, const Raises& during) {
    while (runner.BeforeFrame()) {
        Time::BeginFrame(kFrameSeconds);
        // The clock has already moved on, so the keys of `during` are the frame numbers the runner
        // reports.
        if (const auto raise = during.find(Time::frameCount); raise != during.end()) {
            raise->second();
        }
        runner.AfterFrame();
    }
}

// The runner frame by frame, with the test raising events in the frames it names.
class FrameWindows : public ::testing::Test {
protected:
    // The frame count is shared by the whole program, so each test starts it afresh and leaves it
    // reset.
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    void Add(step::Action action) {
        // The number goes on counting across runs, so a step added after Run() still gets the next
        // path.
        runner.Append(ScriptStep{std::move(action), "/steps/" + std::to_string(given++), ""});
    }
    void Run(const Raises& during = {}) { RunFrames(runner, during); }
    static step::FrameWindow Window(int from, int to, std::optional<std::string> since = std::nullopt) {
        return {from, to, std::move(since)};
    }

    ScriptRunner runner;
    int given = 0;
};

const auto kLevelReady = [] { EventSender::levelReady.Raise(); };
const auto kWin = [] { EventSender::gameOver.Raise(true, "Mission success!"); };

TEST_F(FrameWindows, AWaitIsMetOnlyByARaiseInsideItsWindow) {
    struct Case {
        std::uint64_t raisedIn;
        bool holds;
        std::string problem;
    };
    // The wait begins after frame 0 and counts its window from there.
    const Case cases[] = {
        {10, true, ""},
        {20, true, ""},
        {9, false, "raised 9 frames in, outside frames 10 to 20 after the step began"},
        {25, false, "not raised within frames 10 to 20 after the step began"},
    };
    for (const Case& c : cases) {
        // Each case has its own runner and needs the count back at the start, or its window would
        // open late.
        Time::Reset();
        ScriptRunner wait;
        wait.Append(
            ScriptStep{step::WaitForEvent{"gameOver", std::nullopt, 0, Window(10, 20)}, "/steps/0", ""});
        RunFrames(wait, {{c.raisedIn, kWin}});
        if (c.holds) {
            EXPECT_THAT(wait.failures(), IsEmpty()) << c.raisedIn;
            EXPECT_THAT(wait.Summary(0).held,
                        ElementsAre(HeldStep{"/steps/0", c.raisedIn, static_cast<std::int64_t>(c.raisedIn)}));
        } else {
            EXPECT_THAT(wait.failures(), ElementsAre(HasSubstr(c.problem))) << c.raisedIn;
        }
    }
}

TEST_F(FrameWindows, AWindowMayCountFromTheLatestRaiseOfAnEventBeforeTheStep) {
    Add(step::Wait{30});
    Add(step::WaitForEvent{"gameOver", std::nullopt, 0, Window(0, 15, "levelReady")});
    // The window counts from frame 12, the later levelReady, so it runs to 27 and the win in 26 is
    // 14 frames in. Counted from frame 5 it would be 21 in, too late. The win in frame 3 precedes
    // the window and is ignored, while the one in 26 counts although the plain wait was still
    // running.
    Run({{3, kWin}, {5, kLevelReady}, {12, kLevelReady}, {26, kWin}});
    EXPECT_THAT(runner.failures(), IsEmpty());
    EXPECT_THAT(runner.Summary(0).held, ElementsAre(HeldStep{"/steps/1", 26, 14}));

    Add(step::ExpectEvent{"gameOver", std::nullopt, std::nullopt, Window(0, 5, "pause")});
    Run();
    EXPECT_THAT(
        runner.failures(),
        ElementsAre(HasSubstr("\"pause\" was not raised before this step, so its window has no start")));
}

TEST_F(FrameWindows, AnExpectationWithTimesWaitsForItsWindowToClose) {
    Add(step::ExpectEvent{"levelReady", std::nullopt, 2, Window(0, 20)});
    Add(step::ExpectEvent{"levelReady", std::nullopt, 1, Window(0, 20)});
    // The first step has its two raises by frame 8 but waits until 20, as a third would break it.
    // The second begins there and sees raises 10 and 15 frames in; the latter is one too many, so
    // it fails at once.
    Run({{3, kLevelReady}, {8, kLevelReady}, {30, kLevelReady}, {35, kLevelReady}});
    EXPECT_EQ(Time::frameCount, 35u)
        << "the first saw its whole window, the second failed at its second raise";
    EXPECT_THAT(runner.failures(),
                ElementsAre(HasSubstr(
                    "/steps/1 {\"expect\":{\"event\":\"levelReady\",\"times\":1,\"within\":[0,20]}}: "
                    "raised 2 times within frames 0 to 20 after the step began")));
    // Held at the first matching raise, not at the frame where the window closed.
    EXPECT_THAT(runner.Summary(0).held, ElementsAre(HeldStep{"/steps/0", 3, 3}));
}

TEST_F(FrameWindows, TheSummaryListsTheFrameEachExpectationAndWaitHeldAt) {
    Add(step::WaitForEvent{"levelReady", std::nullopt, 60});
    Add(step::Wait{4});
    Add(step::ExpectEvent{"levelReady", std::nullopt, std::nullopt});
    Add(step::ExpectEvent{"gameOver", std::nullopt, std::nullopt});
    Run({{7, kLevelReady}});
    // The expectation looks back and reports frame 7, when the event was raised, not the later
    // frame of its check. Without a window there is no offset, and the plain wait in between is
    // not listed.
    EXPECT_THAT(runner.Summary(0).held,
                ElementsAre(HeldStep{"/steps/0", 7, std::nullopt}, HeldStep{"/steps/2", 7, std::nullopt}));
    EXPECT_THAT(runner.failures(), ElementsAre(HasSubstr("/steps/3")));
}

}  // namespace
}  // namespace rn::test
