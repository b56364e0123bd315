// From starting the program to its first frame on the screen, in a fresh process each time (a
// second start in the same process would find the sounds and fonts made already). The child is
// this program, started the way the game starts: the same calls in the same order, with a time
// mark after each step, so the figure shows where a slow start is slow.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

#include "Benchmarks.h"
#include "ChildProcess.h"
#include "app/EngineSystems.h"
#include "app/GameLoop.h"
#include "app/GameStart.h"
#include "app/ProgramStart.h"
#include "app/RunSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Window.h"

namespace rn::bench {
namespace {

constexpr const char* kChildFlag = "--first-frame-child";

long long NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Mark(const char* step) {
    std::printf("%s %lld\n", step, NowNanoseconds());
}

void StartUpToFirstFrame(benchmark::State& state) {
    const std::string program = ThisProgram();
    if (program.empty()) {
        state.SkipWithError("cannot find this program to start it again");
        return;
    }
    std::map<std::string, double> stepTotals;
    for (auto _ : state) {
        ScratchFolder data;
        const long long started = NowNanoseconds();
        const ChildRun run = RunChild({program, kChildFlag, data.path().string()});
        std::istringstream lines(run.output);
        std::string step;
        long long at = 0;
        long long previous = started;
        bool presented = false;
        while (lines >> step >> at) {
            stepTotals[step + "_ms"] += static_cast<double>(at - previous) / 1e6;
            previous = at;
            presented = step == "present";
        }
        if (!run.exitedCleanly || !presented) {
            state.SkipWithError(("the start failed: " + run.output).c_str());
            break;
        }
        state.SetIterationTime(static_cast<double>(previous - started) / 1e9);
    }
    for (const auto& [step, total] : stepTotals) {
        state.counters[step] = total / static_cast<double>(state.iterations());
    }
}

}  // namespace

void RegisterStartUpBenchmarks() {
    RunsInChildren(benchmark::RegisterBenchmark("StartUpToFirstFrame", StartUpToFirstFrame), 10);
}

bool IsFirstFrameChild(int argc, char** argv) {
    return IsChildRun(argc, argv, kChildFlag);
}

// The steps of a plain start (no flags): the program's main, then its game loop up to the
// first frame shown. Each mark is the time the step before it ended.
int RunFirstFrameChild(char** argv) {
    Mark("exec");
    const std::filesystem::path data = argv[2];
    PrepareProgram();
    SetLogFolder(data);
    Log("start-up benchmark: starting; data folder " + data.string());
    GameStart start;
    start.dataFolder = data;
    StartGame(start);
    Mark("start_game");
    AudioSystem::Get().Start(AudioOutput::Device, "start-up benchmark");
    Mark("audio");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    Mark("controllers");
    std::string error;
    std::optional<Window> window = Window::Open(GameWindowSettings(false), error);
    if (!window) {
        std::printf("no window: %s\n", error.c_str());
        return 1;
    }
    Mark("window");
    EngineSystems systems;
    if (!systems.InstallWindowed(*window, error)) {
        std::printf("no renderer: %s\n", error.c_str());
        return 1;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->Handle(), &width, &height);
    InputSystem::Get().SetScreenSize(width, height);
    Mark("renderer");
    Engine::Get().Tick(1.0f / 60.0f);
    Mark("first_frame");
    window->Present();
    glFinish();
    Mark("present");
    std::fflush(stdout);
    _exit(0);  // the start is all that is measured
}

}  // namespace rn::bench
