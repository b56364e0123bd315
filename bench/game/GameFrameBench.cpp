// One game-scene frame, headless: input, physics steps, every component's update, the guards'
// crowd, sequences and tweens, while the ninja stands and aims, and the heap allocations those
// frames make. The same on every shipped level and on the stress field.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "BenchLevels.h"
#include "Benchmarks.h"
#include "MallocCounter.h"
#include "game/player/PlayerController.h"

namespace rn::bench {
namespace {

// What one frame took from the heap: operator new's allocations, and every C allocation
// (those of operator new, Bullet and the libraries).
struct Allocations {
    std::size_t news = 0;
    std::size_t mallocs = 0;
};

Allocations AllocationsOf(BenchGame& game) {
    const Allocations before{CountedAllocations(), CountedMallocs()};
    CountAllocations(true);
    CountMallocs(true);
    game.Frame();
    CountMallocs(false);
    CountAllocations(false);
    return {CountedAllocations() - before.news, CountedMallocs() - before.mallocs};
}

// The heap allocations of measured frames, and how many frames made any.
struct FrameAllocations {
    std::size_t frames = 0;
    Allocations total;
    std::size_t framesAllocating = 0;

    void Add(Allocations made) {
        ++frames;
        total.news += made.news;
        total.mallocs += made.mallocs;
        framesAllocating += made.mallocs > 0 ? 1 : 0;
    }
    double NewsPerFrame() const { return PerFrame(total.news); }
    double MallocsPerFrame() const { return PerFrame(total.mallocs); }

private:
    double PerFrame(std::size_t count) const {
        return frames ? static_cast<double>(count) / static_cast<double>(frames) : 0.0;
    }
};

void AimingFrame(benchmark::State& state, const BenchLevel& level) {
    std::unique_ptr<BenchGame> game = AimingGame(level.file);
    if (!game) {
        state.SkipWithError("no spot where the ninja stands and aims and the level goes on");
        return;
    }
    FrameAllocations allocations;
    for (auto _ : state) {
        game->NextAimPoint();
        allocations.Add(AllocationsOf(*game));
    }
    if (!BenchGame::LevelGoesOn()) {
        state.SkipWithError("the level ended while the ninja was aiming");
    }
    state.counters["allocs_per_frame"] = allocations.NewsPerFrame();
    state.counters["mallocs_per_frame"] = allocations.MallocsPerFrame();
    state.counters["frames_allocating"] = static_cast<double>(allocations.framesAllocating);
    state.counters["things"] = level.things;
    state.SetLabel(SightLabel(*game));
}

// A point of the yard of the stress field to dash toward, a different one each time.
glm::vec3 YardPoint(int dash) {
    constexpr glm::vec3 kYardCentre{41.0f, 0.0f, 0.0f};
    const float angle = glm::radians(137.5f * static_cast<float>(dash));
    return kYardCentre + 4.0f * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
}

// Frames of dashes along ricochet routes in the stress field's yard. A frame in the middle of a
// leg is steady; the frames that start a leg or end the dash are counted apart.
void DashingFrame(benchmark::State& state) {
    BenchGame game(StressField().file);
    if (!game.PlaceNinja(0)) {
        state.SkipWithError("the ninja could not be placed in the yard");
        return;
    }
    PlayerController& ninja = game.ninja();
    FrameAllocations steady;
    FrameAllocations legEnds;
    int dashes = 0;
    int refusedDashes = 0;
    for (auto _ : state) {
        if (!ninja.isMoving) {
            state.PauseTiming();
            game.DashToward(YardPoint(dashes++));
            refusedDashes = ninja.isMoving ? 0 : refusedDashes + 1;
            state.ResumeTiming();
            if (refusedDashes == 10) {
                state.SkipWithError("the ninja does not dash");
                break;
            }
        }
        const int leg = ninja.pointIndex;
        const Allocations made = AllocationsOf(game);
        (ninja.isMoving && ninja.pointIndex == leg ? steady : legEnds).Add(made);
    }
    if (!BenchGame::LevelGoesOn()) {
        state.SkipWithError("the level ended while the ninja was dashing");
    }
    state.counters["dashes"] = dashes;
    state.counters["steady_frames"] = static_cast<double>(steady.frames);
    state.counters["allocs_per_steady_frame"] = steady.NewsPerFrame();
    state.counters["mallocs_per_steady_frame"] = steady.MallocsPerFrame();
    state.counters["steady_frames_allocating"] = static_cast<double>(steady.framesAllocating);
    state.counters["allocs_per_leg_end"] = legEnds.NewsPerFrame();
}

void Register(const std::string& name, const BenchLevel& level) {
    benchmark::RegisterBenchmark(name.c_str(), AimingFrame, level)
        ->Iterations(3000)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

void RegisterGameFrameBenchmarks() {
    for (const BenchLevel& level : ShippedLevels()) {
        Register("GameSceneFrame/" + level.name, level);
    }
    Register("GameSceneFrame/stress", StressField());
    for (const BenchLevel& field : GuardFields()) {
        Register("GuardFieldFrame/" + field.name, field);
    }
    benchmark::RegisterBenchmark("DashingFrame/stress", DashingFrame)
        ->Iterations(3000)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace rn::bench
