/*
 * Feeds hand-built event lists to SummarizeRun, with no game running, and checks the summary it
 * folds them into. One test covers a run whose events repeat and overrule each other, down to the
 * exact text of the JSON line; the other covers a run that raised no end.
 */
#include <gtest/gtest.h>

#include "game/replay/RunSummary.h"

namespace rn::test {
namespace {

using nlohmann::json;

RaisedEvent Raised(std::string_view name, json payload) {
    return {0, name, std::move(payload)};
}

// enemyInit counts up on true and down on false, so three trues and one false leave 2 guards. For
// moves and outcome the last event stands: receiveJump {2, 3} gives 2 moves, and the later win
// replaces "Fail".
TEST(RunSummary, TheLatestEndAndMoveCountWinAndGuardsAreCountedBothWays) {
    const std::vector<RaisedEvent> events = {
        Raised("enemyInit", {true}),         Raised("enemyInit", {true}),
        Raised("enemyInit", {true}),         Raised("receiveJump", {3, 3}),
        Raised("enemyInit", {false}),        Raised("receiveJump", {2, 3}),
        Raised("gameOver", {false, "Fail"}), Raised("gameOver", {true, "Mission success!"}),
    };
    RunSummary summary = SummarizeRun(events, {2, 150, 10}, 321, {"/steps/2 ...: never raised"});
    // An entry without its third value must leave "intoWindow" out of the line altogether, not
    // write it as null.
    summary.held = {{"/steps/1", 40, std::nullopt}, {"/steps/3", 90, 12}};
    EXPECT_EQ(RunSummaryLine(summary),
              R"({"outcome":"win","reason":"Mission success!","stars":2,"coins":150,"gems":10,"movesLeft":2,)"
              R"("guardsLeft":2,"frames":321,"failed":["/steps/2 ...: never raised"],)"
              R"("held":[{"step":"/steps/1","frame":40},{"step":"/steps/3","frame":90,"intoWindow":12}]})");
}

TEST(RunSummary, ALevelThatDidNotEndSaysNoneAndNoMoves) {
    const RunSummary summary = SummarizeRun({Raised("levelReady", json::array())}, {}, 5, {});
    EXPECT_EQ(summary.outcome, "none");
    EXPECT_EQ(summary.reason, "");
    // An empty optional, not 0: a run that told no move count must differ from one that has used
    // up its moves.
    EXPECT_FALSE(summary.movesLeft);
    EXPECT_EQ(summary.guardsLeft, 0);
}

}  // namespace
}  // namespace rn::test
