/*
 * Checks the reading of play scripts from both sides: faulty texts must be refused with messages
 * that name the file and the JSON path, and sound ones must survive being written out and read
 * again. The faulty texts form a table that feeds one parameterized test, which expects a single
 * error for each. A further test puts several faults into one script and expects them all
 * together, in order. The round trip passes a long script through ParsePlayScript, PlayScriptText
 * and ParsePlayScript again, then compares the two parsed results instead of the texts.
 */
#include <gmock/gmock.h>

#include "game/replay/PlayScriptParser.h"
#include "game/replay/PlayScriptWriter.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One row of the table of faulty scripts. To cover a new fault, add a row; the test body needs no
// change.
struct Malformed {
    // Becomes the last part of the test's name, so GoogleTest requires it to be unique within the
    // table and made of letters, digits and underscores.
    std::string name;
    std::string text;
    // Matched as a substring, so a row may leave out the file name or the end of a long message.
    std::string error;  // the one error, file name and JSON path included
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Malformed. A failing case is then reported with its script.
void PrintTo(const Malformed& malformed, std::ostream* out) {
    *out << malformed.text;
}

class MalformedScript : public ::testing::TestWithParam<Malformed> {};

// ElementsAre with a single matcher demands exactly one error. A parser that complained about the
// same fault twice, or went on to report its consequences, would fail here even if the expected
// message were among the errors.
TEST_P(MalformedScript, IsRefusedWithOneErrorNamingWhereItIs) {
    const ScriptLoad load = ParsePlayScript(GetParam().text, "s.play.json");
    EXPECT_FALSE(load.script);
    EXPECT_THAT(load.errors, ElementsAre(HasSubstr(GetParam().error)));
}

// Apart from the text that is not JSON, a row puts one fault into an otherwise acceptable script,
// often with an empty step list so that nothing else can be reported. A bad value is named by its
// own key, as in /steps/0/wait for -1, while a wrong choice of keys is named by the step, as in
// /steps/0 for two verbs. Some rows look right in form and fail on meaning: 2026-02-30 is shaped
// like a date but is no real day, and the window [30, 10] holds two whole numbers in the wrong
// order.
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
                  "/expectStars: must be between 0 and 3"},
        Malformed{"LevelFileUpAndOut", R"({"levelFile": "fixtures/../../01.json", "steps": []})",
                  "/levelFile: expected a level file inside the script's folder"},
        Malformed{"LevelFileAbsolute", R"({"levelFile": "/etc/passwd", "steps": []})",
                  "/levelFile: expected a level file inside the script's folder"},
        Malformed{"LevelFileMissing", R"({"levelFile": "fixtures/none.json", "steps": []})",
                  "/levelFile: no level file"},
        Malformed{"LevelAndLevelFile", R"({"level": "01.json", "levelFile": "", "steps": []})",
                  "/levelFile: a script plays one level"},
        Malformed{"WindowBackwards", R"({"steps": [{"waitFor": "gameOver", "within": [30, 10]}]})",
                  "/steps/0/within: expected whole frames [from, to] with from <= to"},
        Malformed{"WindowInSeconds", R"({"steps": [{"expect": {"event": "gameOver", "within": [0.5, 2]}}]})",
                  "/steps/0/expect/within: expected whole frames"},
        Malformed{"SinceWithoutWindow", R"({"steps": [{"waitFor": "gameOver", "since": "levelReady"}]})",
                  "/steps/0/since: \"since\" names where a \"within\" window is counted from"},
        Malformed{"SinceUnknownEvent",
                  R"({"steps": [{"waitFor": "gameOver", "within": [0, 9], "since": "levelRedy"}]})",
                  "/steps/0/since: no event named \"levelRedy\""},
        Malformed{"WindowAndTimeout",
                  R"({"steps": [{"waitFor": "gameOver", "within": [0, 9], "timeout": 2}]})",
                  "/steps/0/timeout: a \"within\" window already says how long to wait"},
        Malformed{"WindowOnAFlag",
                  R"({"steps": [{"expect": {"flag": "pause", "value": true, "within": [0, 9]}}]})",
                  "/steps/0/expect/within: unknown key"},
        Malformed{"CheckOfNothing", R"({"steps": [{"expect": {"ui": "Combo"}}]})",
                  "/steps/0/expect: an interface check gives \"text\""},
        Malformed{"CheckShownNotBool", R"({"steps": [{"waitFor": {"ui": "Combo", "shown": "yes"}}]})",
                  "/steps/0/waitFor/shown: expected"},
        Malformed{"AddressWithEmptyName",
                  R"({"steps": [{"expect": {"ui": "TaskRow//Collect", "shown": true}}]})",
                  "/steps/0/expect/ui: an element address is names joined by '/'"},
        Malformed{
            "AddressIndexFromZero", R"({"steps": [{"click": "TaskRow[0]/Collect"}]})",
            "/steps/0/click: in \"TaskRow[0]/Collect\", \"TaskRow[0]\" is not a name with an index from 1"},
        Malformed{"PayloadOnAnInterfaceWait",
                  R"({"steps": [{"waitFor": {"ui": "Combo", "shown": true}, "payload": []}]})",
                  "/steps/0/payload: only an event's wait takes a payload"},
        Malformed{"SaveRangeBackwards", R"({"steps": [{"expect": {"save": "coins", "range": [14, 10]}}]})",
                  "/steps/0/expect/range: expected numbers [low, high] with low <= high"},
        Malformed{"SaveValueAndRange",
                  R"({"steps": [{"expect": {"save": "coins", "value": 1, "range": [0, 2]}}]})",
                  "/steps/0/expect: a save expectation gives one of"},
        Malformed{"SaveOneOfEmpty", R"({"steps": [{"expect": {"save": "coins", "oneOf": []}}]})",
                  "/steps/0/expect/oneOf: expected a list of the values allowed"}),
    [](const auto& info) { return info.param.name; });

// The message is streamed only when the check fails, so front() is not called on the empty error
// list of a script that loads.
TEST(PlayScript, ASolutionMayStateTheStarsItWinsWith) {
    const ScriptLoad load = ParsePlayScript(R"({"expectStars": 2, "steps": ["act"]})", "s.play.json");
    EXPECT_TRUE(load.script) << load.errors.front();
}

// The script has three faults and one sound step between them. Parsing has to go on after the bad
// seed and after the bad step 0 in order to reach step 2, and "act" at index 1 must add no error.
TEST(PlayScript, EveryProblemOfAScriptIsReportedInOnePass) {
    const ScriptLoad load = ParsePlayScript(
        R"({"seed": -4, "steps": [{"wait": "long"}, "act", {"turnTo": [1, 2, 3, 4]}]})", "s.play.json");
    // The order is part of the check: the seed comes first, then the steps by index.
    EXPECT_THAT(load.errors,
                ElementsAre(HasSubstr("/seed"), HasSubstr("/steps/0/wait"), HasSubstr("/steps/2/turnTo")));
}

// The text goes through the parser, the writer and the parser again. A key that the writer
// forgets, or writes in a form the parser refuses, shows up as a difference between the two
// results or as a failed second load.
TEST(PlayScript, WrittenStepsReadBackAsTheSameSteps) {
    // Covers many verbs and their modifiers, so a new kind of step belongs here too; the expected
    // step count below must then be raised with it. Adding it at the end keeps the indexes 3, 4
    // and 13 used further down. The clock is set on a leap day, a date that a check assuming 28
    // days in February would refuse.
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
            {"expect": {"log": "Alarm", "level": "warning"}, "note": "the searchlight saw us"},
            {"click": "TaskRow[2]/Collect"},
            {"waitFor": {"ui": "Combo", "textContains": "x3", "shown": true}, "timeout": 2},
            {"waitFor": "receivData", "within": [55, 65], "since": "saveData"},
            {"expect": {"ui": "Offer", "text": "", "interactable": false, "within": [0, 30]}},
            {"expect": {"event": "enemyInit", "times": 3, "within": [0, 120], "since": "playerInstalled"}},
            {"expect": {"save": "/taskInfos/1/maxDaily", "range": [16, 20]}},
            {"expect": {"save": "/taskInfos/1/rewardTipe", "oneOf": [1, 2, 3], "stored": true}}
        ]})";
    const ScriptLoad first = ParsePlayScript(text, "a.play.json");
    // Stops the test here if the script was refused, since the next line dereferences it.
    ASSERT_TRUE(first.script) << first.errors.front();
    // The output is not compared with the text above, because writing normalizes it: "Action"
    // comes back as the control it presses, and seconds come back as frames.
    const ScriptLoad second = ParsePlayScript(PlayScriptText(*first.script), "b.play.json");
    ASSERT_TRUE(second.script) << second.errors.front();
    // The loop below indexes the second script by the length of the first, so a step lost in
    // writing has to end the test before that.
    ASSERT_EQ(second.script->steps.size(), 28u);
    for (std::size_t i = 0; i < first.script->steps.size(); ++i) {
        // Both sides are turned into JSON by the same function, so a failure shows the two steps
        // in readable form next to their index.
        EXPECT_EQ(StepJson(second.script->steps[i]), StepJson(first.script->steps[i])) << i;
        // The place of a step is not part of its JSON, so it is checked apart: the second parse
        // must derive it again from the step's position in the list.
        EXPECT_EQ(second.script->steps[i].where, "/steps/" + std::to_string(i));
    }
    EXPECT_EQ(second.script->level, "01.json");
    EXPECT_EQ(second.script->seed, 7u);
    EXPECT_EQ(second.script->screen, glm::ivec2(800, 600));
    // The clock and the save record are optional in a script, and each is checked for presence
    // before it is dereferenced.
    ASSERT_TRUE(second.script->clock);
    EXPECT_EQ(MomentText(*second.script->clock), "2024-02-29 23:59:58");
    ASSERT_TRUE(second.script->save);
    EXPECT_EQ(second.script->save->coins, 120);
    EXPECT_EQ(second.script->save->jumps, 3);
    // Names stand for the controls they press, and seconds become frames.
    EXPECT_EQ(StepJson(first.script->steps[3]).dump(), R"({"press":"<Mouse>/leftButton"})");
    // Half a second gives 30 frames and a quarter of a second gives 15, so the parser reckons with
    // 60 frames to the second. std::get throws if the step at that index is of another kind, which
    // guards the indexes 4 and 13 against steps inserted before them.
    EXPECT_EQ(std::get<step::Hold>(first.script->steps[4].action).frames, 30);
    EXPECT_EQ(std::get<step::Wait>(first.script->steps[13].action).frames, 15);
}

}  // namespace
}  // namespace rn::test
