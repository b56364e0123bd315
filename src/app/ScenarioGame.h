#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EngineSystems.h"
#include "engine/core/Application.h"
#include "game/replay/PlayScript.h"
#include "game/replay/RunSummary.h"
#include "game/replay/ScriptRunner.h"

namespace rn {

// The game running headless in this process, for scenario tests: started as --headless starts it and
// driven by the same steps as a play script, so a test reads like one. Each step runs the frames it
// needs before the call returns; failed expectations and waits are collected, not thrown.
//
//     rn::ScenarioGame game({.dataFolder = temp.Path(), .level = "01.json"});
//     game.WaitForScene("GameScene");
//     game.Place(0, -4);
//     EXPECT_TRUE(game.WaitFor("playerInstalled"));
//     EXPECT_THAT(game.failures(), IsEmpty());
//
// One at a time: it takes over the engine, and ends every object of the run when it goes.
class ScenarioGame {
public:
    struct Setup {
        std::filesystem::path dataFolder = {};  // the settings store's folder
        std::optional<std::string> level =
            std::nullopt;  // a shipped level name, "01.json"; "training.json" is the training under its rules
        std::optional<std::filesystem::path> levelFile = std::nullopt;  // any level file (wins over `level`)
        std::optional<SaveObject> save = std::nullopt;                  // the record the game starts from
        std::uint32_t seed = 0;  // always seeded, so every test starts alike
        glm::ivec2 screen{1280, 720};
        RuntimePlatform platform = RuntimePlatform::LinuxPlayer;  // as --platform pretends it
        bool mobileBrowser = false;
    };

    // Throws std::invalid_argument for a level name that is not a shipped level.
    explicit ScenarioGame(const Setup& setup);
    ~ScenarioGame();
    ScenarioGame(const ScenarioGame&) = delete;
    ScenarioGame& operator=(const ScenarioGame&) = delete;

    // Runs one step, or every step of a script, to its end.
    ScenarioGame& Do(step::Action action, std::string note = {});
    ScenarioGame& Run(const std::vector<ScriptStep>& steps);

    ScenarioGame& Place(float x, float z) { return Do(step::Place{{x, 0.0f, z}}); }
    ScenarioGame& TurnTo(float x, float z, float timeoutSeconds = 10.0f) {
        return Do(step::TurnTo{{x, 0.0f, z}, FramesOf(timeoutSeconds)});
    }
    ScenarioGame& Select(AbilityTipe ability) { return Do(step::Select{ability}); }
    ScenarioGame& Act() { return Do(step::Act{}); }
    ScenarioGame& Click(std::string element) { return Do(step::Click{std::move(element)}); }
    ScenarioGame& Wait(float seconds) { return Do(step::Wait{FramesOf(seconds)}); }
    ScenarioGame& WaitFrames(int frames) { return Do(step::Wait{frames}); }
    // True when it came in time (otherwise the failure is kept too).
    bool WaitFor(std::string event, std::optional<nlohmann::json> payload = std::nullopt,
                 float timeoutSeconds = 10.0f);
    bool WaitForScene(std::string scene, float timeoutSeconds = 10.0f);

    const std::vector<RaisedEvent>& events() const { return runner_->events(); }
    // Raises of the event so far whose payload fits (any payload when none is given).
    int CountRaised(std::string_view event,
                    const std::optional<nlohmann::json>& payload = std::nullopt) const;
    const std::vector<std::string>& failures() const { return runner_->failures(); }
    std::uint64_t frames() const { return frames_; }
    RunSummary Summary() const { return runner_->Summary(frames_); }

private:
    void RunUntilIdle();

    EngineSystems systems_;
    std::unique_ptr<ScriptRunner> runner_;
    std::uint64_t frames_ = 0;
    std::size_t stepsGiven_ = 0;
};

}  // namespace rn
