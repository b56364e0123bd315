/*
 * Converts SDL's top-left positions to bottom-left pixels using the stored window size.
 */
#include "engine/input/ScreenCoordinates.h"

namespace rn {

void ScreenCoordinates::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

glm::vec2 ScreenCoordinates::FromSdlPixel(int x, int y) const {
    return FromTopLeft({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

glm::vec2 ScreenCoordinates::FromSdlNormalized(float x, float y) const {
    return FromTopLeft({x * static_cast<float>(width_), y * static_cast<float>(height_)});
}

glm::vec2 ScreenCoordinates::FromTopLeft(glm::vec2 topLeft) const {
    // In a window 600 high, the top pixel row has its centre at 0.5 and becomes 599.5.
    return {topLeft.x, static_cast<float>(height_) - topLeft.y};
}

}  // namespace rn
