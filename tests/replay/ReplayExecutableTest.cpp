/*
 * Runs the game as a separate process and judges it from outside, by its exit code, its output and
 * the files it leaves. The tests share a pattern of exit codes: 0 for a run that went as asked, 1
 * for a script that failed while running, and 2 for input refused beforehand. A replay ends its
 * output with one JSON summary line, which RunScript parses for the tests. Each test works in its
 * own temporary folder, so scripts, saves and screenshots do not meet.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "OutputLines.h"
#include "RunProcess.h"
#include "TempFolder.h"

namespace rn::test {
namespace {

using nlohmann::json;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs the game headless on a script and reads the summary line it ends with.
struct Replay {
    // Kept whole, so that a failed check can print what the game wrote.
    ProcessResult process;
    // Holds a discarded value if the last line of output was not JSON, so a test that may meet
    // this checks is_object first.
    json summary;
};

// The script is written as run.play.json directly in the folder, a name that the error messages
// repeat. Extra arguments go after the replay ones.
Replay RunScript(const TempFolder& folder, const std::string& script, std::vector<std::string> extra = {}) {
    const auto file = folder / "run.play.json";
    WriteFile(file, script);
    std::vector<std::string> arguments = {"--headless", "--replay", file.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    Replay replay{RunGame(arguments), nullptr};
    // The last argument turns exceptions off, so a game that died before its summary leads to a
    // failed check with its output shown.
    replay.summary = json::parse(LastLine(replay.process.out), nullptr, false);
    return replay;
}

// The wait and the flag check are there to pass: exactly one entry in the list shows that steps
// which held are not reported.
TEST(Replay, AFailingExpectationExitsOneAndIsNamedInTheSummary) {
    TempFolder folder;
    const Replay replay = RunScript(folder, R"({"level": "01.json", "steps": [
        {"waitForScene": "GameScene", "timeout": 1},
        {"expect": {"event": "gameOver", "payload": [true, null]}, "note": "not won by standing still"},
        {"expect": {"flag": "gameInTest", "value": true}}
    ]})");
    EXPECT_EQ(replay.process.exitCode, 1) << replay.process.err;
    // Needed before the summary is indexed: looking up a key in a value that is not an object
    // throws.
    ASSERT_TRUE(replay.summary.is_object()) << replay.process.out;
    EXPECT_EQ(replay.summary["outcome"], "none");
    EXPECT_THAT(replay.summary["failed"].get<std::vector<std::string>>(),
                ElementsAre(HasSubstr("/steps/1 {\"expect\":{\"event\":\"gameOver\",\"payload\":[true,null]},"
                                      "\"note\":\"not won by standing still\"}: never raised")));
}

// The line is compared as text, which also fixes the order of the keys and the null for movesLeft.
// Parsing it first would hide a change in either.
TEST(Replay, TheSummaryLineHasEveryFigureInItsPlace) {
    TempFolder folder;
    const Replay replay = RunScript(folder, R"({"steps": [{"waitFrames": 12}]})");
    EXPECT_EQ(replay.process.exitCode, 0) << replay.process.err;
    EXPECT_EQ(LastLine(replay.process.out),
              R"({"outcome":"none","reason":"","stars":0,"coins":0,"gems":0,"movesLeft":null,"guardsLeft":0,)"
              R"("frames":12,"failed":[],"held":[]})");
}

TEST(Replay, AMalformedScriptIsRefusedWithItsJsonPathAndTheGameDoesNotStart) {
    TempFolder folder;
    const Replay replay = RunScript(folder, R"({"steps": [{"wait": 1}, {"place": "there"}]})",
                                    {"--data-dir", folder.Path().string()});
    EXPECT_EQ(replay.process.exitCode, 2);
    EXPECT_THAT(
        replay.process.err,
        HasSubstr(
            "run.play.json: /steps/1/place: expected a world point [x, z] or [x, y, z], got \"there\""));
    // The data folder was handed to the game, so a settings file in it would show that the game
    // had started.
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json"));
}

// A wait of 2 seconds is 120 frames, so the limit of 30 falls inside step 0. That step still
// counts as left, which together with "act" makes the 2 in the message.
TEST(Replay, TheFrameLimitCutsAScriptShortAndFailsIt) {
    TempFolder folder;
    const Replay replay = RunScript(folder, R"({"steps": [{"wait": 2}, "act"]})", {"--frames", "30"});
    EXPECT_EQ(replay.process.exitCode, 1);
    EXPECT_EQ(replay.summary["frames"], 30);
    EXPECT_THAT(
        replay.summary["failed"].get<std::vector<std::string>>(),
        ElementsAre("the run reached its frame limit of 30 with 2 steps left, the next being /steps/0 "
                    "{\"waitFrames\":120}"));
}

TEST(Replay, InAWindowTheScreenshotIsOfTheFrameTheScriptEndsOn) {
    TempFolder folder;
    WriteFile(folder / "run.play.json", R"({"level": "01.json", "steps": [{"waitFrames": 8}]})");
    // Runs without --headless, so the game goes through its window path. SDL's offscreen driver
    // and the emptied display variables let that work on a machine with no display.
    const ProcessResult result = RunGame(
        {"--replay", (folder / "run.play.json").string(), "--screenshot", (folder / "end.png").string()},
        {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "offscreen"}});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(json::parse(LastLine(result.out))["frames"], 8)
        << "the screenshot does not end the script early";
    EXPECT_TRUE(std::filesystem::exists(folder / "end.png"));
}

TEST(Replay, ALevelFileWithProblemsIsRefusedBeforeTheGameStarts) {
    TempFolder folder;
    WriteFile(folder / "broken.json", R"({"title": "Broken", "ground": 3})");
    const ProcessResult result =
        RunGame({"--headless", "--frames", "5", "--level", (folder / "broken.json").string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("broken.json: /ground"));
}

// The data folder does not exist beforehand, so the settings file found at the end comes from this
// run.
TEST(SaveFile, TheRunStartsFromTheGivenRecordAndDumpSavePrintsTheStoredOne) {
    TempFolder folder;
    WriteFile(folder / "start.json", R"({"currentLevel": 2, "coins": 1234, "tutorial": false})");
    const ProcessResult result =
        RunGame({"--headless", "--frames", "90", "--save-file", (folder / "start.json").string(),
                 "--dump-save", "--data-dir", (folder / "data").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const json stored = json::parse(LastLine(result.out));
    EXPECT_EQ(stored["coins"], 1234);
    EXPECT_EQ(stored["currentLevel"], 2);
    EXPECT_EQ(stored["tutorial"], false);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "settings.json"));
}

TEST(SaveFile, WithoutADataFolderTheRunLeavesThePlayersOwnProgressAlone) {
    TempFolder folder;
    WriteFile(folder / "start.json", R"({"coins": 5})");
    const ProcessResult result = RunGame(
        {"--headless", "--frames", "3", "--save-file", (folder / "start.json").string(), "--dump-save"},
        {{"XDG_DATA_HOME", (folder / "xdg").string()}});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(json::parse(LastLine(result.out))["coins"], 5);
    EXPECT_FALSE(std::filesystem::exists(folder / "xdg" / "ricochet-ninja" / "settings.json"));
}

TEST(SaveFile, AFileThatIsNoRecordIsRefusedNamingFileAndPlaceAndIsLeftAsItWas) {
    TempFolder folder;
    const std::string text = R"({"coins": "lots"})";
    WriteFile(folder / "start.json", text);
    const ProcessResult result =
        RunGame({"--headless", "--frames", "3", "--save-file", (folder / "start.json").string(), "--data-dir",
                 (folder / "data").string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("start.json: /coins"));
    EXPECT_EQ(ReadFile(folder / "start.json"), text);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "settings.json"));
}

// The wait is satisfied by the first event. The expectation after it adds that the event was
// raised exactly once.
TEST(Replay, PlacingTheNinjaOnAStarterLevelRaisesPlayerInstalled) {
    TempFolder folder;
    const Replay replay = RunScript(folder, R"({"level": "01.json", "steps": [
        {"waitFor": "levelReady"},
        {"place": [-3, -3]},
        {"waitFor": "playerInstalled", "timeout": 3},
        {"expect": {"event": "playerInstalled", "times": 1}}
    ]})");
    EXPECT_EQ(replay.process.exitCode, 0) << replay.process.out << replay.process.err;
    EXPECT_THAT(replay.summary["failed"], IsEmpty());
}

// The click on the tab waits until it can be used, and five frames pass before the second click.
// The failure therefore has to come from step 3, where three task rows offer the same name.
TEST(Replay, AClickOnANameTheScreenShowsThriceFailsListingEachByItsAddress) {
    TempFolder folder;
    const Replay replay = RunScript(folder, R"({"save": {"tutorial": false}, "steps": [
        {"waitFor": {"ui": "TasksTab", "interactable": true}, "timeout": 5},
        {"click": "TasksTab"},
        {"waitFrames": 5},
        {"click": "Collect"}
    ]})");
    EXPECT_EQ(replay.process.exitCode, 1);
    ASSERT_TRUE(replay.summary.is_object()) << replay.process.out << replay.process.err;
    const std::string rows = "MenuCanvas/Main/TaskPage/TaskPanel/TaskRows/TaskRow";
    EXPECT_THAT(replay.summary["failed"].get<std::vector<std::string>>(),
                ElementsAre(AllOf(HasSubstr("/steps/3 {\"click\":\"Collect\"}: \"Collect\" fits 3 interface "
                                            "elements, name one by its address: \"" +
                                            rows + "[1]/Collect\""),
                                  HasSubstr("\"" + rows + "[3]/Collect\""))));
}

// In 50 frames an interval of 20 comes round at 20 and 40, and the next would be 60, hence two
// reports.
TEST(Replay, HeadlessTheScreenIsPrintedEveryNGameFramesAndTheSameEachRun) {
    TempFolder folder;
    const auto printed = [&] {
        return RunScript(folder, R"({"steps": [{"waitFrames": 50}]})", {"--print-ui-every", "20"});
    };
    const Replay first = printed();
    std::vector<json> reports;
    for (const std::string& line : Lines(first.process.out)) {
        // Screen reports are told from other output by their "buttons" key; lines that are not
        // JSON objects are passed over.
        if (json report = json::parse(line, nullptr, false);
            report.is_object() && report.contains("buttons")) {
            reports.push_back(std::move(report));
        }
    }
    ASSERT_EQ(reports.size(), 2u) << first.process.out;
    EXPECT_EQ(reports[0]["frame"], 20);
    EXPECT_EQ(reports[1]["frame"], 40);
    EXPECT_EQ(reports[1]["scene"], "MenuScene");
    EXPECT_THAT(reports[1]["texts"].dump(), HasSubstr(R"("address":"MenuCanvas/)"));
    // Compares the complete output of a second run, so a time or a random value printed anywhere
    // would fail it.
    EXPECT_EQ(printed().process.out, first.process.out);
}

// The path "link/level.json" stays inside the folder as written, and the file exists. Only
// following the symbolic link shows that it leads elsewhere, so a check of the text for ".." would
// not be enough. The script goes into "cases" by hand because RunScript writes to the top folder,
// which contains both directories.
TEST(Replay, ALevelFileBesideTheScriptMayNotLeadOutOfItsFolder) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "cases");
    std::filesystem::create_directories(folder / "elsewhere");
    WriteFile(folder / "elsewhere" / "level.json", R"({"title": "Away"})");
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "cases" / "link");
    const auto file = folder / "cases" / "run.play.json";
    WriteFile(file, R"({"levelFile": "link/level.json", "steps": []})");
    const ProcessResult run = RunGame({"--headless", "--replay", file.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("run.play.json: /levelFile: \"link/level.json\" leads outside the "
                                   "script's folder"));
}

}  // namespace
}  // namespace rn::test
