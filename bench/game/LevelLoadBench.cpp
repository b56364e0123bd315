// A level's load as the game scene makes it, stage by stage as the load path times itself: read,
// validate, build objects, physics, navigation mesh. The benchmark's time is the stages' total.
// Loads in one process find the pictures, meshes and textures of the loads before them made
// already; the first load of a level in a fresh process makes them, as the player's first visit
// to a level does, so it is measured too, in a child.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "BenchLevels.h"
#include "Benchmarks.h"
#include "ChildProcess.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/SoundsContainer.h"
#include "game/frame/GlobalGameBools.h"
#include "game/scenes/FieldLoad.h"
#include "game/save/SaveController.h"

namespace rn::bench {
namespace {

constexpr const char* kChildFlag = "--first-load-child";

std::string Underscored(std::string stage) {
    std::replace(stage.begin(), stage.end(), ' ', '_');
    return stage;
}

std::string CounterName(const std::string& stage) {
    return Underscored(stage) + "_ms";
}

// The engine as the game scene has it when a level loads, for as long as this lives.
class LoadingEngine {
public:
    LoadingEngine() {
        SetStderrLevel(LogLevel::Error);
        Engine::Get().Reset();
        Engine::Get().AddSystem(PhysicsWorld::Get());
        GlobalGameBools::SetUpBools();
        SaveController::saveObject = SaveObject();
        SoundsContainer::Shared();  // made at start-up in the game, long before any level
    }
    ~LoadingEngine() {
        Engine::Get().RemoveSystem(PhysicsWorld::Get());
        Engine::Get().Reset();
    }
    LoadingEngine(const LoadingEngine&) = delete;
    LoadingEngine& operator=(const LoadingEngine&) = delete;
};

// The stages' milliseconds summed over loads, given per load as counters.
class StageTotals {
public:
    void Add(const std::string& stage, double milliseconds) { totals_[stage] += milliseconds; }
    void SetCounters(benchmark::State& state) const {
        for (const auto& [stage, total] : totals_) {
            state.counters[CounterName(stage)] = total / static_cast<double>(state.iterations());
        }
    }

private:
    std::map<std::string, double> totals_;
};

void LevelLoad(benchmark::State& state, const BenchLevel& level) {
    const LoadingEngine engine;
    StageTotals stages;
    for (auto _ : state) {
        FieldLoad load = LoadField(level.file);
        if (!load.field) {
            state.SkipWithError(load.errors.empty() ? "refused" : load.errors.front().c_str());
            break;
        }
        state.SetIterationTime(load.stages.TotalMilliseconds() / 1000.0);
        for (const LoadStages::Stage& stage : load.stages.stages()) {
            stages.Add(stage.name, stage.milliseconds);
        }
        World::Get().DestroyImmediate(*load.field);
    }
    stages.SetCounters(state);
    state.counters["things"] = level.things;
}

// The child writes one line a stage, "name milliseconds", the name with underscores for spaces.
void FirstLevelLoad(benchmark::State& state, const BenchLevel& level) {
    const std::string program = ThisProgram();
    if (program.empty()) {
        state.SkipWithError("cannot find this program to start it again");
        return;
    }
    StageTotals stages;
    for (auto _ : state) {
        const ChildRun run = RunChild({program, kChildFlag, level.file.string()});
        if (!run.exitedCleanly) {
            state.SkipWithError(("the load failed: " + run.output).c_str());
            break;
        }
        std::istringstream lines(run.output);
        std::string stage;
        double milliseconds = 0.0;
        double total = 0.0;
        while (lines >> stage >> milliseconds) {
            stages.Add(stage, milliseconds);
            total += milliseconds;
        }
        state.SetIterationTime(total / 1000.0);
    }
    stages.SetCounters(state);
    state.counters["things"] = level.things;
}

}  // namespace

void RegisterLevelLoadBenchmarks() {
    std::vector<BenchLevel> levels = ShippedLevels();
    levels.push_back(TrainingField());
    levels.push_back(StressField());
    for (const BenchLevel& level : levels) {
        benchmark::RegisterBenchmark(("LevelLoad/" + level.name).c_str(), LevelLoad, level)
            ->UseManualTime()
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
    // A process a load: a few are enough, and each costs a start.
    for (const BenchLevel& level : levels) {
        RunsInChildren(
            benchmark::RegisterBenchmark(("FirstLevelLoad/" + level.name).c_str(), FirstLevelLoad, level), 3);
    }
}

bool IsFirstLoadChild(int argc, char** argv) {
    return IsChildRun(argc, argv, kChildFlag);
}

int RunFirstLoadChild(char** argv) {
    const LoadingEngine engine;
    FieldLoad load = LoadField(argv[2]);
    if (!load.field) {
        std::printf("%s\n", load.errors.empty() ? "refused" : load.errors.front().c_str());
        return 1;
    }
    for (const LoadStages::Stage& stage : load.stages.stages()) {
        std::printf("%s %.6f\n", Underscored(stage.name).c_str(), stage.milliseconds);
    }
    std::fflush(stdout);
    _exit(0);  // the load is all that is measured
}

}  // namespace rn::bench
