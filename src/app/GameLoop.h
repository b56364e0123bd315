#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "CommandLine.h"
#include "engine/render/Window.h"

class InputRecorder;
class ScriptRunner;

namespace rn {

// What drives a run besides the player: a script played into it, live play written down.
struct LoopDrivers {
    ScriptRunner* script = nullptr;
    InputRecorder* recorder = nullptr;
    glm::ivec2 screen{1280, 720};  // the headless screen, and the window's size when it opens
};

struct LoopResult {
    int exitCode = 0;
    std::uint64_t frames = 0;
    glm::ivec2 screen{0, 0};  // the size pointer positions were measured in (the window's at the start)
    // In the browser the page runs the frames after the loop returns; the run's end is never seen.
    bool framesGoOn = false;
};

// The game's window: multisampled, but not where OpenGL runs on the processor (see WindowSettings).
WindowSettings GameWindowSettings(bool fullscreen);

// Runs frames until the game quits, the frame limit is reached, the script is done or a stop signal
// arrives. Headless runs, scripts, recordings and screenshots use a fixed 1/60 s step so runs
// repeat exactly; other windowed runs use real time. A script cut short by any of the other
// endings is told so (and fails). In the browser a windowed run returns at once with its frames
// going on (framesGoOn), and nothing is shut down.
LoopResult RunGameLoop(const Options& options, const LoopDrivers& drivers);

}  // namespace rn
