#pragma once

#include <glm/glm.hpp>

#include "engine/render/BitmapFont.h"
#include "engine/render/FrameStats.h"
#include "engine/render/UnlitGeometry.h"

namespace rn {

class FrameRenderer;

// Frame time and draw calls in the top left corner, switched with F3.
class DebugOverlay {
public:
    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    void Toggle() { visible_ = !visible_; }

    void Draw(FrameRenderer& renderer, const FrameStats& stats, int width, int height);

private:
    BitmapFont font_;
    UnlitGeometry text_;
    bool visible_ = false;
};

}  // namespace rn
