#pragma once

namespace rn {

// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
    float renderMilliseconds = 0.0f;  // CPU time spent in the renderer
    float frameMilliseconds = 0.0f;   // time since the frame before, smoothed
};

}  // namespace rn
