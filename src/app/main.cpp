#include <SDL.h>
#include <epoxy/gl.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/Window.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) {
    stopRequested = 1;
}

constexpr float kClearColour[4] = {0.45f, 0.70f, 0.90f, 1.0f};
constexpr int kDefaultScreenshotFrames = 3;

int RunHeadless(const rn::Options& options) {
    for (int frame = 0; !stopRequested && (!options.frames || frame < *options.frames); ++frame) {
    }
    rn::Log("headless run finished");
    return 0;
}

int RunWindowed(const rn::Options& options) {
    rn::WindowSettings settings;
    settings.fullscreen = options.fullscreen;
    std::string error;
    auto window = rn::Window::Open(settings, error);
    if (!window) {
        rn::LogError(error + " (try --headless)");
        return 1;
    }
    std::optional<int> frames = options.frames;
    if (options.screenshot && !frames) {
        frames = kDefaultScreenshotFrames;
    }
    bool running = true;
    for (int frame = 0; running && !stopRequested && (!frames || frame < *frames); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                running = false;
            } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
                window->ToggleFullscreen();
            }
        }
        glViewport(0, 0, window->PixelWidth(), window->PixelHeight());
        glClearColor(kClearColour[0], kClearColour[1], kClearColour[2], kClearColour[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const bool lastFrame = frames && frame + 1 == *frames;
        if (lastFrame && options.screenshot) {
            if (!rn::WritePng(*options.screenshot, window->PixelWidth(), window->PixelHeight(),
                              window->ReadPixels())) {
                rn::LogError("cannot write screenshot " + options.screenshot->string());
                return 1;
            }
            rn::Log("screenshot written to " + options.screenshot->string());
        }
        window->Present();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const rn::ParseResult parsed = rn::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ricochet-ninja: %s\n%s", parsed.error.c_str(), rn::Usage().c_str());
        return 2;
    }
    const rn::Options& options = parsed.options;
    if (options.help) {
        std::fputs(rn::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("ricochet-ninja %s\n", RN_VERSION);
        return 0;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    rn::SetLogFolder(options.dataDir);
    rn::Log("Ricochet Ninja " RN_VERSION " starting; data folder " + options.dataDir.string());
    const int code = options.headless ? RunHeadless(options) : RunWindowed(options);
    SDL_Quit();
    return code;
}
