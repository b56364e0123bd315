/*
 * Checks how the runner waits for events and judges expectations, without a scene or an engine
 * tick. A test queues steps with Add, raises events or sets the shared game state itself, and
 * calls Frame, which is one BeforeFrame. A single call works through as many steps as it can and
 * stops at a wait that is not yet met. Events, flags and the save record are static, so a test
 * that changes them affects whatever runs after it in the same process.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/replay/ScriptRunner.h"
#include "game/save/SaveController.h"

namespace rn::test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The runner between frames, with the test raising events where the game would.
class WaitsAndExpectations : public ::testing::Test {
protected:
    void Add(step::Action action) {
        // The place follows the order of adding, starting at /steps/0, which is how the failure
        // texts below name their steps.
        runner.Append(ScriptStep{std::move(action), "/steps/" + std::to_string(given++), ""});
    }
    // One frame's worth of the runner; false once it has nothing left.
    bool Frame() { return runner.BeforeFrame(); }

    ScriptRunner runner;
    int given = 0;
};

// The raises are true, true, false, true. The first wait takes raise 1, the second passes over
// raise 2 and takes raise 3 for its false, and the third needs raise 4 because raise 3 is used up.
TEST_F(WaitsAndExpectations, EachWaitForTakesARaiseAfterTheOneThePreviousWaitTook) {
    EventSender::enemyInit.Raise(true);  // before any wait: the first wait may take it
    Add(step::WaitForEvent{"enemyInit", std::nullopt, 100});
    Add(step::WaitForEvent{"enemyInit", json::array({false}), 100});
    Add(step::WaitForEvent{"enemyInit", std::nullopt, 100});
    EXPECT_TRUE(Frame()) << "the first wait is met at once, the second needs a defeat";
    EventSender::enemyInit.Raise(true);  // does not fit the second wait
    EXPECT_TRUE(Frame());
    EventSender::enemyInit.Raise(false);
    EXPECT_TRUE(Frame()) << "the second is met; the third needs a raise after that one";
    EventSender::enemyInit.Raise(true);
    EXPECT_FALSE(Frame());
    EXPECT_THAT(runner.failures(), IsEmpty());
}

TEST_F(WaitsAndExpectations, AWaitThatTimesOutFailsNamingItsStepAndTheRunGoesOn) {
    Add(step::WaitForEvent{"gameOver", std::nullopt, 30});
    Add(step::ExpectFlag{"gameInTest", true});
    int frames = 0;
    while (Frame()) {
        ++frames;
    }
    // Calls 1 to 30 return true while the wait runs. Call 31 fails it, goes on to the flag and
    // returns false, so the loop does not count it.
    EXPECT_EQ(frames, 30);
    EXPECT_THAT(runner.failures(),
                ElementsAre("/steps/0 {\"waitFor\":\"gameOver\",\"timeout\":0.5}: not raised within 0.5 s"));
}

TEST_F(WaitsAndExpectations, ExpectationsOnEventsFlagsRecordAndLog) {
    EventSender::gameOver.Raise(false, "No moves left!");
    EventSender::kunaiInstalled.Raise({1.5f, 0.0f, -2.25f});
    GlobalGameBools::gameIsOver = true;
    SaveController::saveObject.coins = 70;
    LogWarning("searchlight sweeps");
    Add(step::ExpectEvent{"gameOver", json::array({false, "No moves left!"}), std::nullopt});  // passes
    Add(step::ExpectEvent{"gameOver", json::array({true, nullptr}), std::nullopt});
    Add(step::ExpectEvent{"gameOver", std::nullopt, 2});
    // The outer array lists the event's arguments and the inner one is the vector. 1.5 and -2.25
    // are exact as floats, so comparing them for equality works.
    Add(step::ExpectEvent{"kunaiInstalled", json::array({json::array({1.5, 0, -2.25})}), 1});  // passes
    Add(step::ExpectFlag{"gameIsOver", true});                                                 // passes
    Add(step::ExpectFlag{"pause", true});
    Add(step::ExpectSave{"/coins", 70, false});  // passes
    Add(step::ExpectSave{"/levelInfos/0/stars", 3, false});
    Add(step::ExpectSave{"/nothing", 1, false});
    Add(step::ExpectLog{"sweeps", LogLevel::Warning});  // passes
    Add(step::ExpectLog{"sweeps", LogLevel::Error});
    // Expectations take up no frame, so this one call runs all eleven, and the six not marked as
    // passes fail in step order.
    EXPECT_FALSE(Frame());
    EXPECT_THAT(
        runner.failures(),
        ElementsAre(HasSubstr("/steps/1 {\"expect\":{\"event\":\"gameOver\",\"payload\":[true,null]}}: "
                              "never raised with that payload; raised with [false,\"No moves left!\"]"),
                    HasSubstr("/steps/2 {\"expect\":{\"event\":\"gameOver\",\"times\":2}}: raised 1 times"),
                    HasSubstr("/steps/5 {\"expect\":{\"flag\":\"pause\",\"value\":true}}: the flag is false"),
                    HasSubstr("/steps/7 {\"expect\":{\"save\":\"/levelInfos/0/stars\",\"value\":3}}: "
                              "the record has 0"),
                    HasSubstr("/steps/8 {\"expect\":{\"save\":\"/nothing\",\"value\":1}}: "
                              "the record has nothing at /nothing"),
                    HasSubstr("/steps/10 {\"expect\":{\"log\":\"sweeps\",\"level\":\"error\"}}: "
                              "no such line in the log")));
    // The fixture restores nothing, so the flag and the record are put back here or later tests
    // would start with them.
    GlobalGameBools::gameIsOver = false;
    SaveController::saveObject = SaveObject();
}

TEST_F(WaitsAndExpectations, AnAbandonedRunNamesTheNextStepAndHowManyAreLeft) {
    Add(step::Wait{10});
    Add(step::ExpectFlag{"pause", false});
    // One frame of the ten has gone by, yet the wait still counts among the 2 steps left and is
    // printed with its full count.
    Frame();
    runner.Abandon("the run reached its frame limit of 1");
    EXPECT_THAT(runner.failures(),
                ElementsAre("the run reached its frame limit of 1 with 2 steps left, the next being /steps/0 "
                            "{\"waitFrames\":10}"));
    // Abandoning drops the remaining steps, so the runner has nothing more to do.
    EXPECT_FALSE(Frame());
}

}  // namespace
}  // namespace rn::test
