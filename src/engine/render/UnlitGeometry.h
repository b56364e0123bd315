#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace rn {

// The vertex of everything drawn without lighting: lines, sprites, particles, the overlay. Same
// layout as the interface's vertices, so both go through one program.
struct UnlitVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// Triangles of unlit vertices; indices count from the start of `vertices`.
struct UnlitGeometry {
    std::vector<UnlitVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Keeps the capacity, so a frame that draws as much as the last allocates nothing.
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // A rectangle around `center` spanning ±halfRight and ±halfUp; uv (0,0) at -right -up.
    void AddQuad(const glm::vec3& center, const glm::vec3& halfRight, const glm::vec3& halfUp,
                 const glm::vec4& color, const glm::vec2& uvMin = glm::vec2(0.0f),
                 const glm::vec2& uvMax = glm::vec2(1.0f));
};

}  // namespace rn
