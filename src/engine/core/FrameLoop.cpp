#include "engine/core/FrameLoop.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace rn {

#if defined(__EMSCRIPTEN__)

namespace {

void RunOneFrame(void* frame) {
    if (!(*static_cast<std::function<bool()>*>(frame))()) {
        emscripten_cancel_main_loop();
    }
}

}  // namespace

bool RunFrames(std::function<bool()> frame) {
    static std::function<bool()> running;
    running = std::move(frame);
    // At the page's own frame rate; no simulated endless loop, whose unwinding would run the
    // destructors of what the caller holds.
    emscripten_set_main_loop_arg(RunOneFrame, &running, 0, 0);
    return false;
}

#else

bool RunFrames(std::function<bool()> frame) {
    while (frame()) {
    }
    return true;
}

#endif

}  // namespace rn
