#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace rn {

// Twice the signed area of a closed outline: positive when it runs counter-clockwise.
float SignedDoubleArea(const std::vector<glm::vec2>& outline);

// Cuts a simple outline (either winding, concave allowed, no holes) into triangles of outline
// indices by clipping ears. Returns nothing for fewer than three points or an outline that
// crosses itself.
std::vector<std::array<std::uint32_t, 3>> TriangulateOutline(const std::vector<glm::vec2>& outline);

}  // namespace rn
