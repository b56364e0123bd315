// A drawn frame of the game scene in the game's 1280×720 window, opened as the game opens it,
// while the ninja aims: the frame's update, the renderer's passes and the swap, waited for to the
// end (software GL draws on threads of its own). Run under an X server (Xvfb) for the figure;
// without a display the window is offscreen, which the label says.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "BenchGame.h"
#include "BenchLevels.h"
#include "Benchmarks.h"
#include "app/GameLoop.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Window.h"

namespace rn::bench {
namespace {

void RenderFrame(benchmark::State& state, const BenchLevel& level) {
    WindowSettings settings = GameWindowSettings(false);
    settings.vsync = false;  // the drawing is measured, not the wait for the screen
    std::string error;
    std::optional<Window> window = Window::Open(settings, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    std::unique_ptr<BenchGame> game = AimingGame(level.file, &*window);
    if (!game) {
        state.SkipWithError("no spot where the ninja stands and aims and the level goes on");
        return;
    }
    for (auto _ : state) {
        game->NextAimPoint();
        game->Frame();
        window->Present();
        glFinish();
    }
    if (const FrameStats* stats = game->renderStats()) {
        state.counters["draw_calls"] = stats->drawCalls;
        state.counters["triangles"] = stats->triangles;
    }
    state.counters["width"] = window->PixelWidth();
    state.counters["height"] = window->PixelHeight();
    const std::string sight = SightLabel(*game);
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    state.SetLabel(SDL_GetCurrentVideoDriver() + (", " + renderer) + (sight.empty() ? "" : ", " + sight));
    game.reset();  // before the window it draws into
}

}  // namespace

void RegisterRenderBenchmarks() {
    const BenchLevel typical = TypicalShippedLevel();
    benchmark::RegisterBenchmark(("RenderFrame/" + typical.name).c_str(), RenderFrame, typical)
        ->Iterations(300)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace rn::bench
