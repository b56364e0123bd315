#include "GameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "EngineSystems.h"
#include "InterfaceReport.h"
#include "VirtualGamepad.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Window.h"
#include "game/replay/InputRecorder.h"
#include "game/replay/ScriptRunner.h"

namespace rn {
namespace {

// volatile sig_atomic_t is a type that a signal handler may write. The flag is not cleared again,
// so after a signal any later run in the same process ends before its first frame.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) {
    stopRequested = 1;
}

constexpr float kFixedStep = 1.0f / 60.0f;
// A long stall (a dragged window, a debugger) must not turn into one huge step.
constexpr float kLongestFrame = 0.1f;
constexpr int kDefaultScreenshotFrames = 3;
// Four lines a second of game time, unless the command line asks for another spacing.
constexpr int kInterfaceReportFrames = 15;

// Frames count from 0, so a limit of 3 lets frames 0, 1 and 2 run and stops at 3.
bool FramesLeft(const std::optional<int>& limit, std::uint64_t frame) {
    return !limit || frame < static_cast<std::uint64_t>(*limit);
}

// Before each frame: false when the run should end here (the script is done, or the frame limit is
// reached, which cuts the script short).
bool BeginFrame(const LoopDrivers& drivers, const std::optional<int>& limit, std::uint64_t frame) {
    // The script is asked before the limit is tested, so a script that finishes exactly at the
    // limit ends normally instead of being abandoned.
    if (drivers.script && !drivers.script->BeforeFrame()) {
        return false;
    }
    if (!FramesLeft(limit, frame)) {
        if (drivers.script) {
            drivers.script->Abandon("the run reached its frame limit of " + std::to_string(*limit));
        }
        return false;
    }
    return true;
}

void AddDrivers(const LoopDrivers& drivers) {
    if (drivers.recorder) {
        // After the input system, so it sees each frame what the game is about to read.
        Engine::Get().AddSystem(*drivers.recorder);
    }
}

// After each frame; `frame` counts the frames done, this one included.
void EndFrame(const Options& options, const LoopDrivers& drivers, std::uint64_t frame) {
    if (drivers.script) {
        drivers.script->AfterFrame();
    }
    const auto every = static_cast<std::uint64_t>(options.printUiEvery.value_or(kInterfaceReportFrames));
    if (options.printUi && frame % every == 0) {
        std::printf("%s\n", InterfaceReportLine().c_str());
        std::fflush(stdout);
    }
}

// A stop from outside (a signal, the window closed, the game quitting) also cuts a script short.
void TellScriptIfStopped(const LoopDrivers& drivers, bool stopped, std::uint64_t frame) {
    if (drivers.script && stopped) {
        drivers.script->Abandon("the run was stopped after " + std::to_string(frame) + " frames");
    }
}

LoopResult RunHeadless(const Options& options, const LoopDrivers& drivers) {
    Engine& engine = Engine::Get();
    EngineSystems systems;
    const glm::ivec2 screen = drivers.screen;
    systems.InstallHeadless(screen.x, screen.y);
    InputSystem::Get().SetScreenSize(screen.x, screen.y);
    AddDrivers(drivers);
    std::uint64_t frame = 0;
    for (; !stopRequested && !engine.quitRequested() && BeginFrame(drivers, options.frames, frame); ++frame) {
        engine.Tick(kFixedStep);
        EndFrame(options, drivers, frame + 1);
    }
    TellScriptIfStopped(drivers, stopRequested || engine.quitRequested(), frame);
    Log("headless run finished after " + std::to_string(frame) + " frames");
    return {0, frame};
}

// One drawn frame, as read back from the window.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Picture Of(const Window& window) {
        return {window.PixelWidth(), window.PixelHeight(), window.ReadPixels()};
    }
};

bool WriteScreenshot(const Picture& picture, const std::filesystem::path& file) {
    std::string error;
    if (!WritePng(file, picture.width, picture.height, picture.pixels, error)) {
        LogError("cannot write screenshot " + file.string() + ": " + error);
        return false;
    }
    Log("screenshot written to " + file.string());
    return true;
}

// A run in a window. Its state lives on the heap with the frames that use it: in the browser
// they go on after RunWindowed has returned.
class WindowedRun {
public:
    WindowedRun(const Options& options, const LoopDrivers& drivers) : options_(options), drivers_(drivers) {}

    bool Open(std::string& error) {
        WindowSettings settings = GameWindowSettings(options_.fullscreen);
        // A script's pointer positions were measured on its screen, so its window is made that size.
        settings.width = drivers_.screen.x;
        settings.height = drivers_.screen.y;
        window_ = Window::Open(settings, error);
        if (!window_ || !systems_.InstallWindowed(*window_, error)) {
            return false;
        }
        AddDrivers(drivers_);
        frames_ = options_.frames;
        if (options_.screenshot && !frames_ && !drivers_.script) {
            frames_ = kDefaultScreenshotFrames;
        }
        SDL_GetWindowSize(window_->Handle(), &width_, &height_);
        InputSystem::Get().SetScreenSize(width_, height_);
        previous_ = SDL_GetPerformanceCounter();
        return true;
    }

    // One frame; false when the run ends before it.
    bool Frame() {
        Engine& engine = Engine::Get();
        if (!running_ || stopRequested || engine.quitRequested() || !BeginFrame(drivers_, frames_, frame_)) {
            return false;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            InputSystem::Get().HandleEvent(event);
            if (systems_.HandleEvent(event)) {
                continue;
            }
            if (event.type == SDL_QUIT) {
                running_ = false;
            } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                window_->ToggleFullscreen();
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed =
            static_cast<float>(now - previous_) / static_cast<float>(SDL_GetPerformanceFrequency());
        previous_ = now;
        // Screenshots, scripts and recordings step in fixed time so the same run gives the same frames.
        const bool fixedSteps = options_.screenshot || drivers_.script || drivers_.recorder;
        engine.Tick(fixedSteps ? kFixedStep : std::clamp(elapsed, 0.0f, kLongestFrame));
        EndFrame(options_, drivers_, frame_ + 1);
        const bool lastFrame = frames_ && frame_ + 1 == static_cast<std::uint64_t>(*frames_);
        if (options_.screenshot && drivers_.script) {
            scriptEnd_ = Picture::Of(*window_);
        } else if (lastFrame && options_.screenshot &&
                   !WriteScreenshot(Picture::Of(*window_), *options_.screenshot)) {
            failed_ = LoopResult{1, frame_ + 1, Size()};
            return false;
        }
        window_->Present();
        ++frame_;
        return true;
    }

    LoopResult Finish() {
        if (failed_) {
            return *failed_;
        }
        TellScriptIfStopped(drivers_, !running_ || stopRequested || Engine::Get().quitRequested(), frame_);
        if (!scriptEnd_.pixels.empty() && !WriteScreenshot(scriptEnd_, *options_.screenshot)) {
            return {1, frame_, Size()};
        }
        return {0, frame_, Size()};
    }

    glm::ivec2 Size() const { return {width_, height_}; }

private:
    Options options_;
    LoopDrivers drivers_;
    std::optional<Window> window_;
    EngineSystems systems_;  // after the window, which must outlive the renderer
    std::optional<int> frames_;
    // A script decides its own last frame, so with one every frame is kept until the next.
    Picture scriptEnd_;
    int width_ = 0;
    int height_ = 0;
    Uint64 previous_ = 0;
    bool running_ = true;
    std::uint64_t frame_ = 0;
    std::optional<LoopResult> failed_;
};

LoopResult RunWindowed(const Options& options, const LoopDrivers& drivers) {
    auto run = std::make_shared<WindowedRun>(options, drivers);
    std::string error;
    if (!run->Open(error)) {
        LogError(error + " (try --headless)");
        return {1, 0, {0, 0}};
    }
    if (!RunFrames([run] { return run->Frame(); })) {
        return {0, 0, run->Size(), true};
    }
    return run->Finish();
}

}  // namespace

WindowSettings GameWindowSettings(bool fullscreen) {
    WindowSettings settings;
    settings.fullscreen = fullscreen;
    settings.multisampleInSoftware = false;
    return settings;
}

LoopResult RunGameLoop(const Options& options, const LoopDrivers& drivers) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGHUP, RequestStop);  // the terminal closed: end as cleanly as on the others
    std::unique_ptr<VirtualGamepad> virtualGamepad;
    if (options.virtualGamepad) {
        std::string error;
        virtualGamepad = VirtualGamepad::Attach(*options.virtualGamepad, error);
        if (!virtualGamepad) {
            LogError(error);
            SDL_Quit();
            return {1, 0, {0, 0}};
        }
        Engine::Get().AddSystem(*virtualGamepad);
    }
    AudioSystem::Get().Start(options.headless || options.mute ? AudioOutput::Silent : AudioOutput::Device,
                             options.headless ? "headless run" : "--mute");
    const LoopResult result =
        options.headless ? RunHeadless(options, drivers) : RunWindowed(options, drivers);
    if (result.framesGoOn) {
        // The page's frames still use it.
        static_cast<void>(virtualGamepad.release());
        return result;
    }
    if (virtualGamepad) {
        Engine::Get().RemoveSystem(*virtualGamepad);
        virtualGamepad.reset();  // before SDL goes
    }
    if (drivers.recorder) {
        Engine::Get().RemoveSystem(*drivers.recorder);
    }
    Engine::Get().Reset();
    AudioSystem::Get().Shutdown();
    SDL_Quit();
    return result;
}

}  // namespace rn
