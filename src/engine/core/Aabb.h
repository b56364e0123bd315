#pragma once

#include <glm/glm.hpp>

namespace rn {

// An axis-aligned box: how far a renderer or a collider reaches in the world.
struct Aabb {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size along each axis

    static Aabb FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }

    // The box that holds this one after `matrix` moved, turned and scaled it.
    Aabb Transformed(const glm::mat4& matrix) const;
};

}  // namespace rn
