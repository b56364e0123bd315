#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rn {

class Transform;

// Where physics places something in the world. The scale is the lossy one (parent scales
// multiplied); shapes take its magnitude for their sizes.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    bool operator==(const Pose& other) const {
        return position == other.position && rotation == other.rotation && scale == other.scale;
    }

    glm::vec3 ToWorld(const glm::vec3& local) const { return position + rotation * local; }
    glm::vec3 ToLocal(const glm::vec3& world) const { return glm::inverse(rotation) * (world - position); }
};

// Composes the local poses up the parent chain; cheaper than the transform's matrices, which
// matters because the physics world asks this for every collider whenever anything moved.
Pose WorldPoseOf(const Transform& transform);

}  // namespace rn
