#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace rn {

// A solid the agents walk around. Its footprint is the convex hull of its points seen from
// above; it blocks the ground from its lowest to its highest point.
struct NavObstacle {
    std::vector<glm::vec3> points;
};

// World-space geometry for one navigation mesh build.
struct NavBuildInput {
    // Ground the agents may stand on, three indices per triangle. Winding does not matter:
    // a triangle is walkable when it is no steeper than the build's slope limit.
    std::vector<glm::vec3> walkableVertices;
    std::vector<int> walkableIndices;
    std::vector<NavObstacle> obstacles;

    void AddWalkableTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices);
    void AddWalkableBox(const glm::vec3& center, const glm::vec3& halfExtents,
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    void AddObstacle(std::vector<glm::vec3> points);
    void AddObstacleBox(const glm::vec3& center, const glm::vec3& halfExtents,
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0));
};

}  // namespace rn
