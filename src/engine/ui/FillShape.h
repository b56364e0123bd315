#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace rn {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The edge (or, for radial fills, the direction from the centre) where filling starts.
// Horizontal fills take Left or Right, vertical ones Bottom or Top; others fall back to Left
// and Bottom.
enum class FillOrigin { Bottom, Right, Top, Left };

using Triangle2 = std::array<glm::vec2, 3>;

// The filled part of the unit square (0..1 on both axes) as triangles. A radial fill sweeps
// from its origin around the centre, clockwise or not; `amount` is clamped to 0..1 and is the
// share of the full turn, not of the area.
std::vector<Triangle2> FilledTriangles(FillMethod method, FillOrigin origin, bool clockwise, float amount);

}  // namespace rn
