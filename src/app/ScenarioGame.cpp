/*
 * Runs the game inside the test process by feeding steps to a ScriptRunner and ticking the engine
 * until the runner has nothing left to do. Every step goes through RunUntilIdle, so events and
 * failures are up to date when a call returns. The engine, input, audio and level override are
 * shared by the whole process, so they are reset or set on construction and cleaned up on
 * destruction.
 */
#include "ScenarioGame.h"

#include <stdexcept>

#include "GameStart.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/level/LevelCatalogue.h"
#include "game/level/LevelFileOverride.h"
#include "game/replay/JsonMatch.h"

namespace rn {
namespace {

GameStart StartOf(const ScenarioGame::Setup& setup) {
    // Filled by position, so this depends on the order of GameStart's first four fields.
    GameStart start{setup.dataFolder, setup.levelFile, setup.save, setup.seed};
    start.platform = setup.platform;
    start.mobileBrowser = setup.mobileBrowser;
    start.training = !start.levelFile && setup.level == LevelCatalogue::kTrainingFile;
    if (!start.levelFile && setup.level && !start.training) {
        start.levelFile = ShippedLevelFile(*setup.level);
        if (!start.levelFile) {
            throw std::invalid_argument("ScenarioGame: no shipped level \"" + *setup.level + "\"");
        }
    }
    return start;
}

}  // namespace

ScenarioGame::ScenarioGame(const Setup& setup) {
    // Comes first because it can throw: an unknown level name then leaves the shared engine
    // untouched.
    const GameStart start = StartOf(setup);
    Engine::Get().Reset();
    InputSystem::Get().Reset();
    systems_.InstallHeadless(setup.screen.x, setup.screen.y);
    InputSystem::Get().SetScreenSize(setup.screen.x, setup.screen.y);
    AudioSystem::Get().Start(AudioOutput::Silent, "scenario test");
    runner_ = std::make_unique<ScriptRunner>();
    StartGame(start);
}

ScenarioGame::~ScenarioGame() {
    // The destructor's body runs before the members go, so the engine lets go of the run while
    // systems_ and runner_ still exist.
    Engine::Get().Reset();
    InputSystem::Get().Reset();
    AudioSystem::Get().Shutdown();
    SetLevelFileOverride(std::nullopt);
}

ScenarioGame& ScenarioGame::Do(step::Action action, std::string note) {
    runner_->Append(ScriptStep{std::move(action), "step " + std::to_string(++stepsGiven_), std::move(note)});
    RunUntilIdle();
    return *this;
}

ScenarioGame& ScenarioGame::Run(const std::vector<ScriptStep>& steps) {
    runner_->Append(steps);
    // Keeps the labels counting on: after a Run of three steps, the next Do is "step 4".
    stepsGiven_ += steps.size();
    RunUntilIdle();
    return *this;
}

bool ScenarioGame::WaitFor(std::string event, std::optional<nlohmann::json> payload, float timeoutSeconds) {
    const std::size_t failed = failures().size();
    Do(step::WaitForEvent{std::move(event), std::move(payload), FramesOf(timeoutSeconds)});
    // Only failures added by this wait matter: two before and two after is a success, three after
    // is not.
    return failures().size() == failed;
}

bool ScenarioGame::WaitForScene(std::string scene, float timeoutSeconds) {
    const std::size_t failed = failures().size();
    Do(step::WaitForScene{std::move(scene), FramesOf(timeoutSeconds)});
    return failures().size() == failed;
}

int ScenarioGame::CountRaised(std::string_view event, const std::optional<nlohmann::json>& payload) const {
    int count = 0;
    for (const RaisedEvent& raised : events()) {
        count += raised.name == event && (!payload || JsonMatches(*payload, raised.payload)) ? 1 : 0;
    }
    return count;
}

void ScenarioGame::RunUntilIdle() {
    // BeforeFrame decides before each tick, so frames_ counts only frames that were really run.
    while (runner_->BeforeFrame()) {
        Engine::Get().Tick(kFrameSeconds);
        ++frames_;
        runner_->AfterFrame();
    }
}

}  // namespace rn
