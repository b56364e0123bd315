// A level's load as the game scene makes it, stage by stage as the load path times itself: read,
// validate, build objects, physics, navigation mesh. The benchmark's time is the stages' total.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "BenchLevels.h"
#include "Benchmarks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/SoundsContainer.h"
#include "game/frame/GlobalGameBools.h"
#include "game/level/FieldLoad.h"
#include "game/save/SaveController.h"

namespace rn::bench {
namespace {

std::string CounterName(const std::string& stage) {
    std::string name = stage + "_ms";
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

void LevelLoad(benchmark::State& state, const BenchLevel& level) {
    SetStderrLevel(LogLevel::Error);
    Engine::Get().Reset();
    Engine::Get().AddSystem(PhysicsWorld::Get());
    GlobalGameBools::SetUpBools();
    SaveController::saveObject = SaveObject();
    SoundsContainer::Shared();  // made at start-up in the game, long before any level
    std::map<std::string, double> stageTotals;
    for (auto _ : state) {
        FieldLoad load = LoadField(level.file);
        if (!load.field) {
            state.SkipWithError(load.errors.empty() ? "refused" : load.errors.front().c_str());
            break;
        }
        state.SetIterationTime(load.stages.TotalMilliseconds() / 1000.0);
        for (const LoadStages::Stage& stage : load.stages.stages()) {
            stageTotals[stage.name] += stage.milliseconds;
        }
        World::Get().DestroyImmediate(*load.field);
    }
    for (const auto& [stage, total] : stageTotals) {
        state.counters[CounterName(stage)] = total / static_cast<double>(state.iterations());
    }
    state.counters["things"] = level.things;
    Engine::Get().RemoveSystem(PhysicsWorld::Get());
    Engine::Get().Reset();
}

void Register(const std::string& name, const BenchLevel& level) {
    benchmark::RegisterBenchmark(name.c_str(), LevelLoad, level)
        ->UseManualTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void RegisterLevelLoadBenchmarks() {
    for (const BenchLevel& level : ShippedLevels()) {
        Register("LevelLoad/" + level.name, level);
    }
    Register("LevelLoad/stress", StressField());
}

}  // namespace rn::bench
