// The menu built with 30 levels: the frame that builds the menu scene, and the frame, once the
// record is announced, that fills the level grid. Their sum is the benchmark's time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "BenchGame.h"
#include "BenchLevels.h"
#include "Benchmarks.h"
#include "app/RunSetup.h"
#include "engine/core/SceneManager.h"
#include "game/content/ContentFolder.h"
#include "game/frame/GlobalGameBools.h"

namespace rn::bench {
namespace {

constexpr int kLevels = 30;

// A copy of the game's data folder whose levels are the shipped ones over and over until there
// are 30, which the game reads instead of its own while this lives.
class ThirtyLevelContent {
public:
    ThirtyLevelContent() : content_(folder_.path() / "data") {
        namespace fs = std::filesystem;
        const fs::path shipped = ContentFolder();
        fs::create_directories(content_ / "levels");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "levels") {
                fs::copy(entry.path(), content_ / entry.path().filename(), fs::copy_options::recursive);
            }
        }
        const std::vector<BenchLevel> levels = ShippedLevels();
        for (int i = 0; i < kLevels; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "%02d.json", i + 1);
            fs::copy_file(levels[static_cast<std::size_t>(i) % levels.size()].file,
                          content_ / "levels" / name);
        }
        fs::copy_file(shipped / "levels" / "training.json", content_ / "levels" / "training.json");
        if (const char* before = std::getenv("RICOCHET_NINJA_DATA")) {
            before_ = before;
        }
        setenv("RICOCHET_NINJA_DATA", content_.c_str(), 1);
    }
    ~ThirtyLevelContent() {
        if (before_) {
            setenv("RICOCHET_NINJA_DATA", before_->c_str(), 1);
        } else {
            unsetenv("RICOCHET_NINJA_DATA");
        }
    }
    ThirtyLevelContent(const ThirtyLevelContent&) = delete;
    ThirtyLevelContent& operator=(const ThirtyLevelContent&) = delete;

private:
    ScratchFolder folder_;
    std::filesystem::path content_;
    std::optional<std::string> before_;
};

// Every level open, with stars, so each button shows all it can.
SaveObject ThirtyLevelsPlayed() {
    SaveObject record;
    record.tutorial = false;
    for (int i = 0; i < kLevels; ++i) {
        record.UpdateLevelList(i, 1 + i % 3, false, false);
    }
    return record;
}

double SecondsOf(BenchGame& game) {
    const auto started = std::chrono::steady_clock::now();
    game.Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void MenuBuild(benchmark::State& state) {
    ThirtyLevelContent content;
    BenchGame game(ThirtyLevelsPlayed());
    double sceneSeconds = 0.0;
    double gridSeconds = 0.0;
    for (auto _ : state) {
        GlobalGameBools::LevelListIsReady = false;
        SceneManager::LoadScene("MenuScene");
        const double scene = SecondsOf(game);
        double grid = 0.0;
        for (int frame = 0; !GlobalGameBools::LevelListIsReady; ++frame) {
            if (frame == 600) {
                state.SkipWithError("the level grid was never filled");
                return;
            }
            grid = SecondsOf(game);
        }
        state.SetIterationTime(scene + grid);
        sceneSeconds += scene;
        gridSeconds += grid;
    }
    const auto builds = static_cast<double>(state.iterations());
    state.counters["scene_build_ms"] = 1000.0 * sceneSeconds / builds;
    state.counters["level_grid_ms"] = 1000.0 * gridSeconds / builds;
    state.counters["levels"] = kLevels;
}

}  // namespace

void RegisterMenuBenchmarks() {
    benchmark::RegisterBenchmark("MenuBuild/30_levels", MenuBuild)
        ->UseManualTime()
        ->Iterations(10)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace rn::bench
