/*
 * Plays levels through ScenarioGame and checks the events they raise, the saved record and the
 * run's summary. Each game works in a temporary folder declared before it, so the folder object
 * outlives the game. Steps that go wrong are gathered in failures(), which is why a test that
 * drives a game asks at its end that the list be empty. The last test records live input, writes
 * it out as a play script and replays it in separate processes, comparing the summary lines.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "OutputLines.h"
#include "RunProcess.h"
#include "TempFolder.h"
#include "app/ScenarioGame.h"
#include "engine/core/Engine.h"
#include "engine/input/VirtualDevices.h"
#include "game/frame/EventSender.h"
#include "game/replay/InputRecorder.h"
#include "game/replay/PlayScriptWriter.h"
#include "game/replay/ScreenTargets.h"

namespace rn::test {
namespace {

using nlohmann::json;
using ::testing::IsEmpty;
namespace devices = VirtualDevices;

TEST(ScenarioGame, AScriptedLevelStartsStraightInTheGameSceneWithItsField) {
    TempFolder data;
    ScenarioGame game({.dataFolder = data.Path(), .level = "01.json"});
    EXPECT_TRUE(game.WaitForScene("GameScene", 1.0f));
    EXPECT_TRUE(game.WaitFor("levelReady"));
    game.Wait(0.5f);
    // An exact count after a further half second also catches an event that is raised a second
    // time late.
    EXPECT_EQ(game.CountRaised("receiveEnvironment", json::array({"Day"})), 1);
    EXPECT_EQ(game.CountRaised("fieldOfView", json::array({50})), 1);
    EXPECT_THAT(game.failures(), IsEmpty());
}

TEST(ScenarioGame, TheTrainingByNameIsPlayedUnderItsRulesAndClearsTheFirstStartFlag) {
    TempFolder data;
    SaveObject returning;
    // The record starts with the flag set and with progress at level 4. The training has to clear
    // the first and leave the second alone, so both are checked below.
    returning.tutorial = true;
    returning.currentLevel = 4;
    ScenarioGame game({.dataFolder = data.Path(), .level = "training.json", .save = returning});
    EXPECT_TRUE(game.WaitForScene("GameScene", 1.0f)) << "not by way of the menu";
    EXPECT_TRUE(game.WaitFor("levelReady"));
    game.Do(step::ExpectFlag{"trainLevel", true})
        .Do(step::ExpectSave{"/tutorial", false, true})
        .Do(step::ExpectSave{"/currentLevel", 4, true})
        .Do(step::WaitForInterface{
            {"Combo", "Defeat all enemies on the level!", std::nullopt, true, std::nullopt}, FramesOf(1.0f)});
    EXPECT_THAT(game.failures(), IsEmpty());
}

TEST(ScenarioGame, AShippedLevelNameThatIsNotThereIsRefused) {
    TempFolder data;
    // The refusal comes out of the constructor, so a bad name never yields a game that could be
    // stepped.
    EXPECT_THROW(ScenarioGame({.dataFolder = data.Path(), .level = "../01.json"}), std::invalid_argument);
}

TEST(ScenarioGame, PlacingTheNinjaOnAStarterLevelRaisesPlayerInstalled) {
    TempFolder data;
    ScenarioGame game({.dataFolder = data.Path(), .level = "01.json"});
    ASSERT_TRUE(game.WaitFor("levelReady"));
    game.Place(-3.0f, -3.0f);
    EXPECT_TRUE(game.WaitFor("playerInstalled", std::nullopt, 3.0f));
    EXPECT_EQ(game.CountRaised("playerInstalled"), 1);
    EXPECT_THAT(game.failures(), IsEmpty());
}

TEST(ScenarioGame, TheSummaryTakesTheEndedLevelsResultFromItsHudAndKeepsItAfterTheSceneGoes) {
    TempFolder folder;
    // The field has ground but no guards, so nothing in it ends the level and the test decides the
    // moment itself by raising the guard events.
    WriteFile(folder / "empty.json",
              R"({"environment": "Day", "ground": [{"position": [0, -0.5, 0], "size": [12, 1, 12]}]})");
    ScenarioGame game({.dataFolder = folder / "data", .levelFile = folder / "empty.json"});
    ASSERT_TRUE(game.WaitFor("levelReady"));
    game.Wait(0.5f);
    // As a guard of the field would: it starts, and falls.
    EventSender::enemyInit.Raise(true);
    EventSender::enemyInit.Raise(false);
    // No frame is run between the raise and this count: the end has to follow within the call that
    // takes the last guard away.
    EXPECT_EQ(game.CountRaised("gameOver", json::array({true, "Mission success!"})), 1);
    game.Wait(3.5f);  // the result screen comes 3 s after the end
    game.Click("Menu");
    EXPECT_TRUE(game.WaitForScene("MenuScene"));
    game.Do(step::ExpectSave{"/coins", 50, true}).Do(step::ExpectSave{"/allGems", 5, true});
    EXPECT_THAT(game.failures(), IsEmpty());
    // Taken in the menu, after the level's interface is gone, so the stars, coins and gems must
    // have been kept from the time the level ended.
    const RunSummary summary = game.Summary();
    EXPECT_EQ(summary.outcome, "win");
    EXPECT_EQ(summary.reason, "Mission success!");
    EXPECT_EQ(summary.stars, 3);
    EXPECT_EQ(summary.coins, 50);
    EXPECT_EQ(summary.gems, 5);
    EXPECT_EQ(summary.guardsLeft, 0);
}

// Live play on the first level, written down as it happens.
std::string PlayAndRecord(const std::filesystem::path& data, const std::filesystem::path& script,
                          std::string& summary) {
    // The level and the seed must match those put into the recording below, or the replay would
    // play a different run.
    ScenarioGame game({.dataFolder = data, .level = "01.json", .seed = 11});
    InputRecorder recorder;
    // The recorder is a local object, so it is taken out of the engine again before this function
    // returns.
    Engine::Get().AddSystem(recorder);
    game.WaitFrames(30);
    // The projected point is dereferenced unchecked. The world point must therefore be in front of
    // the camera and on the screen at this moment; keep that in mind when changing the coordinates
    // or the waits.
    devices::MovePointer(*ProjectWorldPoint({-3.0f, 0.0f, -3.0f}).point);
    game.WaitFrames(4);
    devices::PressMouseButton("leftButton");
    game.WaitFrames(1);
    devices::ReleaseMouseButton("leftButton");
    game.WaitFrames(20);
    devices::MovePointer(*ProjectWorldPoint({3.0f, 0.0f, 3.0f}).point);
    devices::PressMouseButton("rightButton");
    game.WaitFrames(40);
    devices::ReleaseMouseButton("rightButton");
    // The key press and the scroll fall between the same two frames as the release of the right
    // button, so the recorder also has to keep several inputs of one moment.
    devices::PressKey("d");
    devices::Scroll(1.0f);
    game.WaitFrames(15);
    devices::ReleaseKey("d");
    devices::PressMouseButton("leftButton");
    game.WaitFrames(2);
    devices::ReleaseMouseButton("leftButton");
    game.WaitFrames(240);
    Engine::Get().RemoveSystem(recorder);

    PlayScript recording;
    recording.level = "01.json";
    recording.seed = 11;
    recording.steps = recorder.Steps();
    const std::string text = PlayScriptText(recording);
    WriteFile(script, text);
    // The summary is read after the recorder is removed and no frame is run in between, so the
    // recorded steps and the summary cover the same stretch of play.
    summary = RunSummaryLine(game.Summary());
    return text;
}

TEST(ScenarioGame, ARecordedRunReplaysToTheSameSummaryEveryTime) {
    TempFolder folder;
    std::string live;
    PlayAndRecord(folder / "data", folder / "recorded.play.json", live);
    // Each replay is a process of its own, so nothing left in memory by the live game or by the
    // other replay can make the lines agree.
    const auto first = RunGame({"--headless", "--replay", (folder / "recorded.play.json").string()});
    const auto second = RunGame({"--headless", "--replay", (folder / "recorded.play.json").string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(LastLine(first.out), LastLine(second.out));
    EXPECT_EQ(LastLine(first.out), live);
    // The sum of the waits in PlayAndRecord: 30 + 4 + 1 + 20 + 40 + 15 + 2 + 240 = 352. Changing
    // any wait there changes this number.
    EXPECT_EQ(json::parse(live)["frames"], 352);
}

}  // namespace
}  // namespace rn::test
