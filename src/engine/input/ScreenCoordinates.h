#pragma once

#include <glm/vec2.hpp>

namespace rn {

// Pointer positions in the game are pixels with the origin at the BOTTOM LEFT of the window: the window
// spans [0, width] × [0, height] and y grows upward, as screen rays and interface layout expect.
// SDL reports positions from the top left; this is the only place that turns them over.
class ScreenCoordinates {
public:
    void SetSize(int width, int height);
    bool known() const { return width_ > 0 && height_ > 0; }

    // A mouse position in whole SDL pixels: the result is the centre of that pixel.
    glm::vec2 FromSdlPixel(int x, int y) const;
    // A touch position as SDL gives it, 0..1 across the window from the top left.
    glm::vec2 FromSdlNormalized(float x, float y) const;

private:
    glm::vec2 FromTopLeft(glm::vec2 topLeft) const;

    int width_ = 0;
    int height_ = 0;
};

}  // namespace rn
