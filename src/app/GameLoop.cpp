#include "GameLoop.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <csignal>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Window.h"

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
constexpr float kClearColour[4] = {0.45f, 0.70f, 0.90f, 1.0f};

bool FramesLeft(const std::optional<int>& limit, int frame) {
    return !limit || frame < *limit;
}

int RunHeadless(const Options& options) {
    Engine& engine = Engine::Get();
    InputSystem::Get().SetScreenSize(1280, 720);
    int frame = 0;
    for (; !stopRequested && !engine.quitRequested() && FramesLeft(options.frames, frame); ++frame) {
        engine.Tick(kFixedStep);
    }
    Log("headless run finished after " + std::to_string(frame) + " frames");
    return 0;
}

bool WriteScreenshot(const Window& window, const std::filesystem::path& file) {
    if (!WritePng(file, window.PixelWidth(), window.PixelHeight(), window.ReadPixels())) {
        LogError("cannot write screenshot " + file.string());
        return false;
    }
    Log("screenshot written to " + file.string());
    return true;
}

int RunWindowed(const Options& options) {
    WindowSettings settings;
    settings.fullscreen = options.fullscreen;
    std::string error;
    auto window = Window::Open(settings, error);
    if (!window) {
        LogError(error + " (try --headless)");
        return 1;
    }
    std::optional<int> frames = options.frames;
    if (options.screenshot && !frames) {
        frames = kDefaultScreenshotFrames;
    }
    Engine& engine = Engine::Get();
    int width = 0, height = 0;
    SDL_GetWindowSize(window->Handle(), &width, &height);
    InputSystem::Get().SetScreenSize(width, height);
    Uint64 previous = SDL_GetPerformanceCounter();
    bool running = true;
    for (int frame = 0; running && !stopRequested && !engine.quitRequested() && FramesLeft(frames, frame);
         ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            InputSystem::Get().HandleEvent(event);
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
        glViewport(0, 0, window->PixelWidth(), window->PixelHeight());
        glClearColor(kClearColour[0], kClearColour[1], kClearColour[2], kClearColour[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Screenshots come from fixed steps so the same run gives the same picture.
        engine.Tick(options.screenshot ? kFixedStep : std::clamp(elapsed, 0.0f, kLongestFrame));
        const bool lastFrame = frames && frame + 1 == *frames;
        if (lastFrame && options.screenshot && !WriteScreenshot(*window, *options.screenshot)) {
            return 1;
        }
        window->Present();
    }
    return 0;
}

}  // namespace

int RunGameLoop(const Options& options) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // Systems run in this order within each frame phase.
    Engine::Get().AddSystem(InputSystem::Get());
    if (!options.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarning(std::string("no game controller support: ") + SDL_GetError());
    }
    const int code = options.headless ? RunHeadless(options) : RunWindowed(options);
    Engine::Get().Reset();
    SDL_Quit();
    return code;
}

}  // namespace rn
