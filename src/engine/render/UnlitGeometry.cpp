/*
 * Appends a rectangle to the shared vertex and index lists as four corners and two triangles.
 */
#include "engine/render/UnlitGeometry.h"

namespace rn {

void UnlitGeometry::AddQuad(const glm::vec3& center, const glm::vec3& halfRight, const glm::vec3& halfUp,
                            const glm::vec4& color, const glm::vec2& uvMin, const glm::vec2& uvMax) {
    // Taken before the corners go in, so the indices point at this quad: with 4 vertices already
    // there, they become 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({center - halfRight - halfUp, {uvMin.x, uvMin.y}, color});
    vertices.push_back({center - halfRight + halfUp, {uvMin.x, uvMax.y}, color});
    vertices.push_back({center + halfRight + halfUp, {uvMax.x, uvMax.y}, color});
    vertices.push_back({center + halfRight - halfUp, {uvMax.x, uvMin.y}, color});
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
        indices.push_back(base + corner);
    }
}

}  // namespace rn
