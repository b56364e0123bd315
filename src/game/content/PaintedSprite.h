#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

namespace rn {
class Texture;
class TexturePainter;
}  // namespace rn

using Painting = std::function<void(rn::TexturePainter&)>;

// The side of the square pictures the interface paints for its icons, in pixels.
inline constexpr int kPaintedSpriteSize = 128;

// A texture drawn by code: clear where nothing is painted, clamped so its edges do not bleed.
std::shared_ptr<rn::Texture> PaintedTexture(const std::string& name, int width, int height,
                                            const Painting& paint);
// A whole icon-sized painted texture; a border lets sliced images stretch only its middle.
rn::Sprite PaintedSprite(const std::string& name, const Painting& paint, glm::vec4 border = glm::vec4(0.0f));
