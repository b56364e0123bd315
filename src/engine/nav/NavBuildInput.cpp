/*
 * Gathers the ground triangles and obstacle point sets for a navigation mesh build. Boxes are
 * turned into eight corners and then take the same path as other shapes, so both kinds of input
 * have a single place where they are appended.
 */
#include "engine/nav/NavBuildInput.h"

#include <array>

namespace rn {
namespace {

std::vector<glm::vec3> BoxCorners(const glm::vec3& center, const glm::vec3& halfExtents,
                                  const glm::quat& rotation) {
    std::vector<glm::vec3> corners;
    corners.reserve(8);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the signs: i = 5 is binary 101, giving +x, -y, +z. kFaces
        // in AddWalkableBox relies on this numbering.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners.push_back(center + rotation * (sign * halfExtents));
    }
    return corners;
}

}  // namespace

void NavBuildInput::AddWalkableTriangles(const std::vector<glm::vec3>& vertices,
                                         const std::vector<int>& indices) {
    // Taken before the insert, because the incoming indices count from their own first vertex.
    // With 8 vertices stored already, index 3 becomes 11.
    const int base = static_cast<int>(walkableVertices.size());
    walkableVertices.insert(walkableVertices.end(), vertices.begin(), vertices.end());
    walkableIndices.reserve(walkableIndices.size() + indices.size());
    for (int index : indices) {
        walkableIndices.push_back(base + index);
    }
}

void NavBuildInput::AddWalkableBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                   const glm::quat& rotation) {
    // Corner i has bit 0 = +x, bit 1 = +y, bit 2 = +z; two triangles per face.
    static constexpr std::array<int, 36> kFaces = {
        0, 1, 5, 0, 5, 4,  // -y
        2, 6, 7, 2, 7, 3,  // +y
        0, 2, 3, 0, 3, 1,  // -z
        4, 5, 7, 4, 7, 6,  // +z
        0, 4, 6, 0, 6, 2,  // -x
        1, 3, 7, 1, 7, 5,  // +x
    };
    AddWalkableTriangles(BoxCorners(center, halfExtents, rotation), {kFaces.begin(), kFaces.end()});
}

void NavBuildInput::AddObstacle(std::vector<glm::vec3> points) {
    // An empty set has no footprint and no height range, so it is not stored.
    if (!points.empty()) {
        obstacles.push_back({std::move(points)});
    }
}

void NavBuildInput::AddObstacleBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                   const glm::quat& rotation) {
    AddObstacle(BoxCorners(center, halfExtents, rotation));
}

}  // namespace rn
