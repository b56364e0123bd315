/*
 * Stores pixels as bytes in rows from the bottom up and converts to and from float colours at each
 * access. Pixel reads are clamped to the edge, whereas writes outside are dropped. Pixel edits
 * wait for Apply to raise the version, but a change of filter or wrap mode raises it at once.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Color.h"
#include "engine/render/ResourceId.h"

namespace rn {

Texture::Texture(std::string name, int width, int height, const glm::vec4& fill)
    : name_(std::move(name)),
      id_(NextResourceId()),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_, ColorToBytes(fill)) {}

std::size_t Texture::Offset(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<std::size_t>(y) * width_ + x;
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    return BytesToColor(pixels_[Offset(x, y)]);
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[Offset(x, y)] = ColorToBytes(color);
}

glm::vec4 Texture::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half steps, hence the 0.5: with width 4, u = 0.5 gives x = 1.5, an even
    // blend of pixels 1 and 2.
    const float x = u * width_ - 0.5f;
    const float y = v * height_ - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto fetch = [&](int px, int py) {
        if (wrapMode_ == WrapMode::Repeat) {
            // The remainder of a negative number is negative in C++, so the width is added and
            // reduced again: -1 with width 4 becomes 3. In clamp mode GetPixel does the limiting.
            px = ((px % width_) + width_) % width_;
            py = ((py % height_) + height_) % height_;
        }
        return GetPixel(px, py);
    };
    const glm::vec4 bottom = glm::mix(fetch(x0, y0), fetch(x0 + 1, y0), fx);
    const glm::vec4 top = glm::mix(fetch(x0, y0 + 1), fetch(x0 + 1, y0 + 1), fx);
    return glm::mix(bottom, top, fy);
}

void Texture::SetFilterMode(FilterMode mode) {
    filterMode_ = mode;
    ++version_;
}

void Texture::SetWrapMode(WrapMode mode) {
    wrapMode_ = mode;
    ++version_;
}

}  // namespace rn
