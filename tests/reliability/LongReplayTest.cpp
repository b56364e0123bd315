/*
 * Checks that a script runner told to keep only relevant events drops the rest, by raising events
 * directly, without running the steps, and counting what the runner holds afterwards.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/frame/EventSender.h"
#include "game/replay/ScriptRunner.h"

namespace rn::test {
namespace {

int Count(const std::vector<RaisedEvent>& events, std::string_view name) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [name](const RaisedEvent& event) { return event.name == name; }));
}

// A replay waiting a day heard the aim's route every frame and kept each raise: 1.3 GB by the end.
TEST(LongReplay, KeepsOnlyTheEventsItsStepsAndSummaryRead) {
    ScriptRunner runner;
    runner.Append(ScriptStep{step::WaitForEvent{"levelReady", std::nullopt, 60}, "/steps/0", ""});
    // Names two events: the one expected and, in the window, playerInstalled, from which its
    // frames are counted.
    runner.Append(ScriptStep{step::ExpectEvent{"receiveAbility", std::nullopt, std::nullopt,
                                               step::FrameWindow{0, 30, "playerInstalled"}},
                             "/steps/1", ""});
    // Called once both steps are appended, so that their event names are known.
    runner.KeepOnlyEventsTheStepsName();

    // No step names receiveHitPoint, so a thousand raises must leave nothing behind.
    for (int frame = 0; frame < 1000; ++frame) {
        EventSender::receiveHitPoint.Raise(3, 3);
    }
    EventSender::levelReady.Raise();
    EventSender::playerInstalled.Raise();
    EventSender::gameOver.Raise(true, "Mission success!");

    EXPECT_EQ(Count(runner.events(), "receiveHitPoint"), 0);
    EXPECT_EQ(Count(runner.events(), "levelReady"), 1) << "what a step waits for is kept";
    EXPECT_EQ(Count(runner.events(), "playerInstalled"), 1) << "what starts a step's window is kept";
    // No step names gameOver either; it has to survive because the summary derives "win" from it.
    EXPECT_EQ(runner.Summary(1001).outcome, "win") << "what the summary reads is kept";
}

}  // namespace
}  // namespace rn::test
