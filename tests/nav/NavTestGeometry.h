#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/nav/NavBuildInput.h"

namespace rn::test {

// A square floor of the given side whose top is at y = 0, centred on the origin.
inline NavBuildInput Floor(float side) {
    NavBuildInput input;
    input.AddWalkableBox({0.0f, -0.1f, 0.0f}, {side * 0.5f, 0.1f, side * 0.5f});
    return input;
}

// Horizontal distance from a point to an axis-aligned box footprint (0 inside).
inline float DistanceToFootprint(const glm::vec3& point, const glm::vec3& center,
                                 const glm::vec3& halfExtents) {
    const glm::vec2 d = glm::max(
        glm::abs(glm::vec2(point.x - center.x, point.z - center.z)) - glm::vec2(halfExtents.x, halfExtents.z),
        glm::vec2(0.0f));
    return glm::length(d);
}

inline float PathLength(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

}  // namespace rn::test
