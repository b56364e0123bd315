#include "GameLoop.h"

#include <SDL.h>
#include <epoxy/gl.h>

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
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Window.h"
#include "game/replay/InputRecorder.h"
#include "game/replay/ScriptRunner.h"

namespace rn {
namespace {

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

bool FramesLeft(const std::optional<int>& limit, std::uint64_t frame) {
    return !limit || frame < static_cast<std::uint64_t>(*limit);
}

// Before each frame: false when the run should end here (the script is done, or the frame limit is
// reached, which cuts the script short).
bool BeginFrame(const LoopDrivers& drivers, const std::optional<int>& limit, std::uint64_t frame) {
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
    if (!WritePng(file, picture.width, picture.height, picture.pixels)) {
        LogError("cannot write screenshot " + file.string());
        return false;
    }
    Log("screenshot written to " + file.string());
    return true;
}

LoopResult RunWindowed(const Options& options, const LoopDrivers& drivers) {
    WindowSettings settings = GameWindowSettings(options.fullscreen);
    // A script's pointer positions were measured on its screen, so its window is made that size.
    settings.width = drivers.screen.x;
    settings.height = drivers.screen.y;
    std::string error;
    auto window = Window::Open(settings, error);
    EngineSystems systems;  // after the window, which must outlive the renderer
    if (!window || !systems.InstallWindowed(*window, error)) {
        LogError(error + " (try --headless)");
        return {1, 0, {0, 0}};
    }
    AddDrivers(drivers);
    std::optional<int> frames = options.frames;
    if (options.screenshot && !frames && !drivers.script) {
        frames = kDefaultScreenshotFrames;
    }
    // A script decides its own last frame, so with one every frame is kept until the next.
    Picture scriptEnd;
    // Screenshots, scripts and recordings step in fixed time so the same run gives the same frames.
    const bool fixedSteps = options.screenshot || drivers.script || drivers.recorder;
    Engine& engine = Engine::Get();
    int width = 0, height = 0;
    SDL_GetWindowSize(window->Handle(), &width, &height);
    InputSystem::Get().SetScreenSize(width, height);
    Uint64 previous = SDL_GetPerformanceCounter();
    bool running = true;
    std::uint64_t frame = 0;
    for (; running && !stopRequested && !engine.quitRequested() && BeginFrame(drivers, frames, frame);
         ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            InputSystem::Get().HandleEvent(event);
            if (systems.HandleEvent(event)) {
                continue;
            }
            if (event.type == SDL_QUIT) {
                running = false;
            } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                window->ToggleFullscreen();
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed =
            static_cast<float>(now - previous) / static_cast<float>(SDL_GetPerformanceFrequency());
        previous = now;
        engine.Tick(fixedSteps ? kFixedStep : std::clamp(elapsed, 0.0f, kLongestFrame));
        EndFrame(options, drivers, frame + 1);
        const bool lastFrame = frames && frame + 1 == static_cast<std::uint64_t>(*frames);
        if (options.screenshot && drivers.script) {
            scriptEnd = Picture::Of(*window);
        } else if (lastFrame && options.screenshot &&
                   !WriteScreenshot(Picture::Of(*window), *options.screenshot)) {
            return {1, frame + 1, {width, height}};
        }
        window->Present();
    }
    TellScriptIfStopped(drivers, !running || stopRequested || engine.quitRequested(), frame);
    if (!scriptEnd.pixels.empty() && !WriteScreenshot(scriptEnd, *options.screenshot)) {
        return {1, frame, {width, height}};
    }
    return {0, frame, {width, height}};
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
    if (!options.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarning(std::string("no game controller support: ") + SDL_GetError());
    }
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
