#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/UnlitGeometry.h"

namespace rn {

class Texture;

// A tiny 3 by 5 pixel font (capitals, digits, a few signs) for the debug overlay.
class BitmapFont {
public:
    BitmapFont();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Appends quads for `text` with its lower left corner at `origin` (screen pixels, y up), each
    // font pixel `scale` screen pixels. Characters it lacks leave a gap.
    void AddText(std::string_view text, const glm::vec2& origin, float scale, const glm::vec4& color,
                 UnlitGeometry& out) const;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace rn
