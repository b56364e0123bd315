#include "engine/core/Aabb.h"

#include <cmath>

namespace rn {

Aabb Aabb::Transformed(const glm::mat4& matrix) const {
    const glm::vec3 newCenter = glm::vec3(matrix * glm::vec4(center, 1.0f));
    // Each world axis gathers the absolute projections of the three local half-axes.
    glm::vec3 newExtents(0.0f);
    for (int column = 0; column < 3; ++column) {
        newExtents += glm::abs(glm::vec3(matrix[column])) * extents[column];
    }
    return {newCenter, newExtents};
}

}  // namespace rn
