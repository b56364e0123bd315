#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

#include "LogCapture.h"
#include "TempFolder.h"
#include "app/ScenarioGame.h"
#include "game/level/LevelCatalogue.h"
#include "game/replay/PlayScriptWriter.h"

// Random play across every shipped level and the menu: placements, turns, presses, holds, clicks
// on interface elements and anywhere, the wheel, pauses and waits, from a handful of start records.
// Meant for the sanitized build, where a crash, leak or undefined behaviour stops the run.
//
// Each run's script is written to RN_MONKEY_RUNS/<seed>.play.json before it plays and removed after
// a clean run, so whatever broke is left behind and replays with the command in its note.
namespace rn::test {
namespace {

namespace fs = std::filesystem;
using Random = std::mt19937;

constexpr int kShards = 20;
constexpr int kRunsPerShard = 50;

const fs::path kLevels = RN_LEVELS_FOLDER;
const fs::path kRuns = RN_MONKEY_RUNS;

// Presses reaching every control the game reads from keys, mouse and gamepad.
const std::vector<std::string> kControls = {
    "Action",
    "RotatePlayerMouse",
    "RotatePlayerRight",
    "RotatePlayerLeft",
    "TurnCameraRight",
    "TurnCameraLeft",
    "ZoomCameraUp",
    "ZoomCameraDown",
    "<Keyboard>/escape",
    "<Keyboard>/m",
    "<Keyboard>/space",
    "<Mouse>/leftButton",
    "<Mouse>/rightButton",
    "<Gamepad>/start",
    "<Gamepad>/buttonSouth",
    "<Gamepad>/dpad/left",
};
// Every button the game's screens name, whether or not the current one shows it.
const std::vector<std::string> kElements = {
    "Next",        "Menu",          "Restart",      "Pause",
    "Resume",      "Exit",          "Sound",        "Close",
    "Collect",     "CollectBonus",  "DoubleReward", "MoreGems",
    "Buy",         "Free",          "Offer",        "OpenGemShop",
    "Training",    "Yes",           "No",           "RewardBuy",
    "RewardClose", "RewardFree",    "RewardNo",     "RewardYes",
    "DeleteSave",  "AbilityAttack", "AbilityKnife", "AbilitySmokeBomb",
};

struct MonkeyRun {
    PlayScript script;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

template <typename T>
const T& AnyOf(const std::vector<T>& choices, Random& random) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

float Between(float low, float high, Random& random) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

int Frames(int low, int high, Random& random) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

std::vector<std::string> Levels() {
    std::vector<std::string> names{"training.json"};
    for (const fs::path& level : LevelCatalogue::Scan(kLevels).levels) {
        names.push_back(level.filename().string());
    }
    return names;
}

// A fresh player, a returning one, one far along with every scroll upgraded, one at the edges
// of what the stored format allows, and one whose characteristics are the largest it holds.
SaveObject StartRecord(Random& random) {
    SaveObject record;
    switch (Frames(0, 4, random)) {
        case 0:
            return record;
        case 1:
            record.tutorial = false;
            record.coins = 300;
            record.UpdateLevelList(1, 2, false, true);
            return record;
        case 2:
            record.tutorial = false;
            record.coins = 100000;
            record.allGems = 5000;
            for (int level = 1; level <= 20; ++level) {
                record.UpdateLevelList(level, 3, true, true);
            }
            record.currentLevel = 19;
            return record;
        case 3:
            record.tutorial = false;
            record.speed = FLT_MAX;
            record.maxLength = FLT_MAX;
            record.stealthDistance = FLT_MAX;
            record.jumps = INT_MAX;
            record.maxReflections = INT_MAX;
            record.maxKunai = INT_MAX;
            record.maxSmokeBomb = INT_MAX;
            return record;
        default:
            record.tutorial = false;
            record.coins = INT_MAX;
            record.allGems = INT_MIN;
            record.expPoints = INT_MAX;
            record.currentLevel = 1000000;
            record.consecutiveDays = INT_MAX;
            record.jumps = 0;
            record.maxKunai = 0;
            record.maxReflections = 40;
            record.speed = 0.0f;
            record.maxLength = 1e6f;
            return record;
    }
}

step::Action RandomStep(Random& random) {
    const glm::vec2 screen{Between(-20.0f, 1300.0f, random), Between(-20.0f, 740.0f, random)};
    const glm::vec3 ground{Between(-12.0f, 12.0f, random), 0.0f, Between(-12.0f, 12.0f, random)};
    switch (Frames(0, 13, random)) {
        case 0:
            return step::MovePointer{step::ScreenPoint{screen}};
        case 1:
            return step::MovePointer{step::WorldPoint{ground}};
        case 2:
            return step::Press{AnyOf(kControls, random)};
        case 3:
            return step::Hold{AnyOf(kControls, random), Frames(1, 90, random)};
        case 4:
            return step::Scroll{Between(-3.0f, 3.0f, random)};
        case 5:
            return step::Click{AnyOf(kElements, random)};
        case 6:
            return step::Place{ground};
        case 7:
            return step::TurnTo{ground, Frames(10, 120, random)};
        case 8:
            return step::Select{static_cast<AbilityTipe>(Frames(0, 2, random))};
        case 9:
            return step::Act{};
        case 10:
            return step::Wait{Frames(1, 300, random)};
        case 11:
            return step::Release{AnyOf(kControls, random)};
        default:
            return step::Wait{Frames(1, 8, random)};
    }
}

MonkeyRun RandomRun(std::uint32_t seed, const std::vector<std::string>& levels) {
    Random random(seed);
    MonkeyRun run;
    PlayScript& script = run.script;
    script.seed = seed;
    // One run in six stays in the menu, the rest play a level.
    if (Frames(0, 5, random) != 0) {
        script.level = AnyOf(levels, random);
    }
    script.save = StartRecord(random);
    const std::vector<glm::ivec2> screens = {{1280, 720}, {1920, 1080}, {800, 600}, {720, 1280}};
    script.screen = AnyOf(screens, random);
    run.platform = Frames(0, 4, random) == 0 ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
    // Most level runs start with the ninja on the field, so the rest of the input plays a level.
    std::vector<step::Action> actions;
    if (script.level) {
        actions.push_back(step::WaitForEvent{"levelReady", std::nullopt, FramesOf(10.0f)});
        if (Frames(0, 3, random) != 0) {
            actions.push_back(
                step::Place{{Between(-8.0f, 8.0f, random), 0.0f, Between(-8.0f, 8.0f, random)}});
        }
    } else {
        actions.push_back(step::WaitForScene{"MenuScene", FramesOf(10.0f)});
    }
    const int steps = Frames(30, 120, random);
    while (actions.size() < static_cast<std::size_t>(steps)) {
        actions.push_back(RandomStep(random));
    }
    for (std::size_t i = 0; i < actions.size(); ++i) {
        script.steps.push_back(ScriptStep{std::move(actions[i]), "/steps/" + std::to_string(i), {}});
    }
    return run;
}

fs::path WriteRun(std::uint32_t seed, const MonkeyRun& run) {
    nlohmann::ordered_json script = nlohmann::ordered_json::parse(PlayScriptText(run.script));
    const fs::path file = kRuns / (std::to_string(seed) + ".play.json");
    script["note"] = "monkey run " + std::to_string(seed) + "; replay: ricochet-ninja --headless" +
                     (run.platform == RuntimePlatform::Android ? " --platform android" : "") + " --replay " +
                     file.string();
    fs::create_directories(kRuns);
    WriteFile(file, script.dump(1) + "\n");
    return file;
}

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, RandomPlayNeverBreaksTheGame) {
    const std::vector<std::string> levels = Levels();
    ASSERT_GT(levels.size(), 1u);
    for (int i = 0; i < kRunsPerShard && !HasFailure(); ++i) {
        const auto seed = static_cast<std::uint32_t>(GetParam() * kRunsPerShard + i + 1);
        const MonkeyRun run = RandomRun(seed, levels);
        const fs::path file = WriteRun(seed, run);
        std::cout << "monkey run " << seed << ": " << run.script.level.value_or("menu") << ", "
                  << run.script.steps.size() << " steps" << std::endl;
        TempFolder data;
        LogCapture errors;
        {
            ScenarioGame game({.dataFolder = data.Path(),
                               .level = run.script.level,
                               .save = run.script.save,
                               .seed = seed,
                               .screen = *run.script.screen,
                               .platform = run.platform});
            game.Run(run.script.steps);
            const RunSummary summary = game.Summary();
            std::cout << "  " << summary.frames << " frames, outcome " << summary.outcome << ", "
                      << summary.failed.size() << " steps failed" << std::endl;
        }
        // Random input may fail the script's own steps (a button not on screen), but the game
        // itself must never report an error.
        EXPECT_THAT(errors.lines, ::testing::IsEmpty()) << file;
        if (!HasFailure()) {
            fs::remove(file);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, Monkey, ::testing::Range(0, kShards));

}  // namespace
}  // namespace rn::test
