// The most memory the game program holds while it plays a level in its window: the peak
// resident set of the whole process (driver, textures and sounds included), as the kernel
// counts it. Each shipped level is played through its solution, as a player wins it: the ninja
// dropped, every dash, strike and sound, the win screen. The training field's solution starts from
// a first start and ends on the menu, so the menu's memory is counted with it. A level without
// one, and the stress field, run for 300 frames as they open. The W1 guard field also runs
// headless (no window, no sound), the figure to set beside other engines' headless servers.

#include <benchmark/benchmark.h>

#include "BenchLevels.h"
#include "Benchmarks.h"
#include "ChildProcess.h"
#include "app/RunSetup.h"

namespace rn::bench {
namespace {

constexpr const char* kIdleFrames = "300";

std::filesystem::path SolutionOf(const BenchLevel& level) {
    return level.file.parent_path() / "solutions" / (level.file.stem().string() + ".play.json");
}

void PeakMemory(benchmark::State& state, const BenchLevel& level, bool headless) {
    const std::filesystem::path solution = SolutionOf(level);
    const bool played = std::filesystem::exists(solution);
    long peakKilobytes = 0;
    for (auto _ : state) {
        ScratchFolder data;
        std::vector<std::string> command = {RN_GAME_PROGRAM, "--data-dir", data.path().string()};
        if (headless) {
            command.push_back("--headless");
        }
        if (played) {
            command.insert(command.end(), {"--replay", solution.string()});
        } else {
            command.insert(command.end(), {"--level", level.file.string(), "--frames", kIdleFrames});
        }
        const ChildRun run = RunChild(command);
        if (!run.exitedCleanly) {
            state.SkipWithError(played ? "the game did not win the level with its solution"
                                       : "the game did not play the level to its end");
            break;
        }
        peakKilobytes = std::max(peakKilobytes, run.peakResidentKilobytes);
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peakKilobytes) / 1024.0;
    state.SetLabel((played ? "its solution played" : std::string(kIdleFrames) + " frames as it opens") +
                   (headless ? ", headless" : ", in the game's window"));
}

// Every level once (a run takes seconds, and the peak varies by a fraction of a megabyte between
// runs); the stress field three times.
void Register(const std::string& name, const BenchLevel& level, int repetitions, bool headless = false) {
    benchmark::RegisterBenchmark(name.c_str(), PeakMemory, level, headless)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void RegisterPeakMemoryBenchmarks() {
    std::vector<BenchLevel> levels = ShippedLevels();
    levels.push_back(TrainingField());
    for (const BenchLevel& level : levels) {
        Register("PeakMemory/" + level.name, level, 1);
    }
    Register("PeakMemory/stress", StressField(), 3);
    Register("PeakMemoryHeadless/w1", GuardFields().front(), 3, true);
}

}  // namespace rn::bench
