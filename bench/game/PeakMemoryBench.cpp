// The most memory the game program holds while it plays a level in its window: the peak
// resident set of the whole process (driver, textures and sounds included), as the kernel
// counts it, for a run of 300 frames.

#include <benchmark/benchmark.h>

#include "BenchLevels.h"
#include "Benchmarks.h"
#include "ChildProcess.h"
#include "app/RunSetup.h"

namespace rn::bench {
namespace {

void PeakMemory(benchmark::State& state, const BenchLevel& level) {
    long peakKilobytes = 0;
    for (auto _ : state) {
        ScratchFolder data;
        const ChildRun run = RunChild({RN_GAME_PROGRAM, "--data-dir", data.path().string(), "--level",
                                       level.file.string(), "--frames", "300"});
        if (!run.exitedCleanly) {
            state.SkipWithError("the game did not play the level to its end");
            break;
        }
        peakKilobytes = std::max(peakKilobytes, run.peakResidentKilobytes);
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peakKilobytes) / 1024.0;
}

void Register(const std::string& name, const BenchLevel& level) {
    benchmark::RegisterBenchmark(name.c_str(), PeakMemory, level)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void RegisterPeakMemoryBenchmarks() {
    const BenchLevel heaviest = HeaviestShippedLevel();
    Register("PeakMemory/" + heaviest.name, heaviest);
    Register("PeakMemory/stress", StressField());
}

}  // namespace rn::bench
