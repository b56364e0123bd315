#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Pose.h"

// World-space surface triangles of the primitive shapes, for whoever needs their geometry
// (the navigation mesh). Each triangle's cross(b - a, c - a) faces outwards.
namespace rn {

void AppendBoxTriangles(const Pose& shapePose, const glm::vec3& halfExtents, std::vector<glm::vec3>& vertices,
                        std::vector<int>& indices);
// A coarse capsule (a ball when halfSegment is 0) around the local axis `axis`.
void AppendCapsuleTriangles(const Pose& shapePose, float radius, float halfSegment, int axis,
                            std::vector<glm::vec3>& vertices, std::vector<int>& indices);

}  // namespace rn
