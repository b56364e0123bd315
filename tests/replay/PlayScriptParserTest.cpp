#include <gmock/gmock.h>

#include "game/replay/PlayScriptParser.h"
#include "game/replay/PlayScriptWriter.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Malformed {
    std::string name;
    std::string text;
    std::string error;  // the one error, file name and JSON path included
};

void PrintTo(const Malformed& malformed, std::ostream* out) {
    *out << malformed.text;
}

class MalformedScript : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedScript, IsRefusedWithOneErrorNamingWhereItIs) {
    const ScriptLoad load = ParsePlayScript(GetParam().text, "s.play.json");
    EXPECT_FALSE(load.script);
    EXPECT_THAT(load.errors, ElementsAre(HasSubstr(GetParam().error)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedScript,
    ::testing::Values(
        Malformed{"NotJson", R"({"steps": [)", "s.play.json: not JSON"},
        Malformed{"NoSteps", R"({"seed": 1})", "s.play.json: /steps: required key is missing"},
        Malformed{"UnknownTopKey", R"({"stpes": [], "steps": []})", "s.play.json: /stpes: unknown key"},
        Malformed{"UnknownVerb", R"({"steps": [{"wait": 1}, {"plac": [1, 2]}]})",
                  "s.play.json: /steps/1: a step names one of \"pointer\""},
        Malformed{"TwoVerbs", R"({"steps": [{"place": [1, 2], "act": true}]})",
                  "/steps/0: one verb per step, got \"act\" and \"place\""},
        Malformed{"UnknownModifier", R"({"steps": [{"place": [1, 2], "timeout": 3}]})",
                  "/steps/0/timeout: unknown key for a \"place\" step (known: \"note\")"},
        Malformed{"BadPoint", R"({"steps": [{"place": [1]}]})",
                  "/steps/0/place: expected a world point [x, z] or [x, y, z], got [1]"},
        Malformed{"BadScreenPoint", R"({"steps": [{"pointer": "middle"}]})",
                  "/steps/0/pointer: expected 2 numbers"},
        Malformed{"NegativeWait", R"({"steps": [{"wait": -1}]})", "/steps/0/wait: must be between 0 and"},
        Malformed{"UnknownAbility", R"({"steps": [{"select": "Kinfe"}]})",
                  "/steps/0/select: expected one of \"Attack\", \"Knife\", \"SmokeBomb\", got \"Kinfe\""},
        Malformed{"UnknownControl", R"({"steps": [{"press": "Jump"}]})",
                  "/steps/0/press: no action or control named \"Jump\""},
        Malformed{"ActionWithoutButton", R"({"steps": [{"hold": "TouchPosition"}]})",
                  "/steps/0/hold: action \"TouchPosition\" has no button binding to press"},
        Malformed{"NotAButton", R"({"steps": [{"press": "<Mouse>/position"}]})",
                  "\"<Mouse>/position\" is not a button of the keyboard, the mouse or the gamepad"},
        Malformed{"UnknownEvent", R"({"steps": [{"waitFor": "gamOver"}]})",
                  "/steps/0/waitFor: no event named \"gamOver\""},
        Malformed{"PayloadNotAList", R"({"steps": [{"waitFor": "gameOver", "payload": true}]})",
                  "/steps/0/payload: expected the event's arguments as a list"},
        Malformed{"ZeroTimeout", R"({"steps": [{"waitForScene": "GameScene", "timeout": 0}]})",
                  "/steps/0/timeout: must be between"},
        Malformed{"ExpectWithoutKind", R"({"steps": [{"expect": {"value": 1}}]})",
                  "/steps/0/expect: an expectation names one of"},
        Malformed{"UnknownFlag", R"({"steps": [{"expect": {"flag": "paused", "value": true}}]})",
                  "/steps/0/expect/flag: no flag named \"paused\""},
        Malformed{"SaveWithoutValue", R"({"steps": [{"expect": {"save": "coins"}}]})",
                  "/steps/0/expect: a save expectation gives one of \"value\", \"oneOf\" or \"range\""},
        Malformed{"BadLogLevel", R"({"steps": [{"expect": {"log": "x", "level": "loud"}}]})",
                  "/steps/0/expect/level: expected one of"},
        Malformed{"BareVerbWithArguments", R"({"steps": ["place"]})",
                  "/steps/0/place: expected a world point"},
        Malformed{"StepNotObject", R"({"steps": [3]})", "/steps/0: a step is an object"},
        Malformed{"LevelOutsideTheFolder", R"({"level": "../levels/01.json", "steps": []})",
                  "/level: no level file \"../levels/01.json\" in the game's levels folder"},
        Malformed{"LevelByAbsolutePath", R"({"level": "/etc/passwd", "steps": []})", "/level: no level file"},
        Malformed{"MissingLevel", R"({"level": "99.json", "steps": []})",
                  "/level: no level file \"99.json\""},
        Malformed{"BadScreen", R"({"screen": [1280.5, 720], "steps": []})",
                  "/screen: expected a size in whole pixels"},
        Malformed{"BadSaveField", R"({"save": {"coins": "many"}, "steps": []})", "/save/coins: expected"},
        Malformed{"ClockWithoutTime", R"({"clock": "2026-12-23", "steps": []})",
                  "/clock: expected a date and time like"},
        Malformed{"ClockOnNoRealDay", R"({"clock": "2026-02-30 10:00:00", "steps": []})",
                  "/clock: expected a date and time like"},
        Malformed{"ClockPastMidnight", R"({"clock": "2026-12-23 24:00:00", "steps": []})",
                  "/clock: expected a date and time like"},
        Malformed{"ClockWithSign", R"({"clock": "+026-12-23 10:00:00", "steps": []})",
                  "/clock: expected a date and time like"},
        Malformed{"StarsBeyondThree", R"({"expectStars": 4, "steps": []})",
                  "/expectStars: must be between 0 and 3"}),
    [](const auto& info) { return info.param.name; });

TEST(PlayScript, ASolutionMayStateTheStarsItWinsWith) {
    const ScriptLoad load = ParsePlayScript(R"({"expectStars": 2, "steps": ["act"]})", "s.play.json");
    EXPECT_TRUE(load.script) << load.errors.front();
}

TEST(PlayScript, EveryProblemOfAScriptIsReportedInOnePass) {
    const ScriptLoad load = ParsePlayScript(
        R"({"seed": -4, "steps": [{"wait": "long"}, "act", {"turnTo": [1, 2, 3, 4]}]})", "s.play.json");
    EXPECT_THAT(load.errors,
                ElementsAre(HasSubstr("/seed"), HasSubstr("/steps/0/wait"), HasSubstr("/steps/2/turnTo")));
}

TEST(PlayScript, WrittenStepsReadBackAsTheSameSteps) {
    const std::string text = R"({
        "level": "01.json", "seed": 7, "screen": [800, 600], "clock": "2024-02-29 23:59:58", "save": {"coins": 120, "jumps": 3},
        "steps": [
            {"pointer": [10.5, 20]}, {"pointerWorld": [1, 2, 3]}, {"pointerOn": "Next"},
            {"press": "Action"}, {"hold": "<Keyboard>/d", "seconds": 0.5}, {"hold": "RotatePlayerMouse"},
            {"release": "RotatePlayerMouse"}, {"scroll": -2}, {"click": "Menu"}, {"place": [1.5, -2]},
            {"turnTo": [0, 4], "timeout": 3}, {"select": "SmokeBomb"}, "act", {"wait": 0.25},
            {"waitFrames": 7}, {"waitFor": "gameOver", "payload": [true, null], "timeout": 20},
            {"waitForScene": "GameScene"}, {"expect": {"event": "enemyInit", "payload": [false], "times": 2}},
            {"expect": {"flag": "gameIsOver", "value": true}},
            {"expect": {"save": "/levelInfos/0/stars", "value": 3, "stored": true}},
            {"expect": {"log": "Alarm", "level": "warning"}, "note": "the searchlight saw us"}
        ]})";
    const ScriptLoad first = ParsePlayScript(text, "a.play.json");
    ASSERT_TRUE(first.script) << first.errors.front();
    const ScriptLoad second = ParsePlayScript(PlayScriptText(*first.script), "b.play.json");
    ASSERT_TRUE(second.script) << second.errors.front();
    ASSERT_EQ(second.script->steps.size(), 21u);
    for (std::size_t i = 0; i < first.script->steps.size(); ++i) {
        EXPECT_EQ(StepJson(second.script->steps[i]), StepJson(first.script->steps[i])) << i;
        EXPECT_EQ(second.script->steps[i].where, "/steps/" + std::to_string(i));
    }
    EXPECT_EQ(second.script->level, "01.json");
    EXPECT_EQ(second.script->seed, 7u);
    EXPECT_EQ(second.script->screen, glm::ivec2(800, 600));
    ASSERT_TRUE(second.script->clock);
    EXPECT_EQ(MomentText(*second.script->clock), "2024-02-29 23:59:58");
    ASSERT_TRUE(second.script->save);
    EXPECT_EQ(second.script->save->coins, 120);
    EXPECT_EQ(second.script->save->jumps, 3);
    // Names stand for the controls they press, and seconds become frames.
    EXPECT_EQ(StepJson(first.script->steps[3]).dump(), R"({"press":"<Mouse>/leftButton"})");
    EXPECT_EQ(std::get<step::Hold>(first.script->steps[4].action).frames, 30);
    EXPECT_EQ(std::get<step::Wait>(first.script->steps[13].action).frames, 15);
}

}  // namespace
}  // namespace rn::test
