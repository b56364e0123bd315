/*
 * Advances the frame clock: BeginFrame adds scaled and real seconds to separate totals, so a
 * timeScale of 0 stops only the scaled one.
 */
#include "engine/core/Time.h"

namespace rn {

void Time::BeginFrame(float frameSeconds) {
    unscaledDeltaTime = frameSeconds;
    deltaTime = frameSeconds * timeScale;
    time += deltaTime;
    unscaledTime += frameSeconds;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    time = 0.0;
    unscaledTime = 0.0;
    frameCount = 0;
}

}  // namespace rn
