#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/render/UnlitGeometry.h"

namespace rn {

enum class LineTextureMode {
    Stretch,  // the texture spans the whole line once
    Tile,     // the texture repeats once per world unit of length
};

struct RibbonStyle {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool loop = false;  // joins the last point back to the first
    LineTextureMode textureMode = LineTextureMode::Stretch;
};

// Appends a flat strip through the world points that turns its face to `viewPoint` at every point.
// Width and colour blend from start to end by the distance along the line; `pointColors`, when it
// has a colour for every point, tints each point further. Fewer than two points give nothing.
void BuildLineRibbon(std::span<const glm::vec3> points, const RibbonStyle& style, const glm::vec3& viewPoint,
                     UnlitGeometry& out, std::span<const glm::vec4> pointColors = {});

}  // namespace rn
