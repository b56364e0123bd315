#pragma once

#include <cstdint>

namespace rn {

// Frame time, set by the engine loop at the start of every frame.
struct Time {
    static inline float deltaTime = 0.0f;          // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0.0f;  // real (or fixed-step) seconds of this frame
    static inline float timeScale = 1.0f;          // 0 pauses scaled time
    static inline float fixedDeltaTime = 0.02f;    // physics step
    static inline double time = 0.0;               // scaled seconds since start
    static inline double unscaledTime = 0.0;
    static inline std::uint64_t frameCount = 0;

    static void BeginFrame(float frameSeconds);
    static void Reset();
};

}  // namespace rn
