#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiMesh.h"

namespace rn {

// Every shown canvas turned into triangles, bottom first, ready for the renderer's UI pass.
struct UiBatch {
    UiMesh overlay;  // screen-space canvases, in pixels with the origin at the bottom left
    UiMesh world;    // world-space canvases, in world units, drawn with the camera

    // Rebuilds both meshes from the canvases as they are now.
    void Build();

private:
    // Kept from frame to frame, so a rebuild allocates only when the interface grows.
    std::vector<Canvas*> roots_;
    std::vector<CanvasElement> elements_;
    UiMesh piece_;
};

}  // namespace rn
