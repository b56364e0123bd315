#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/MathUtil.h"

namespace rn {

// The maths of a perspective camera: where it is, where it looks (+z forward, y up, left-handed),
// its vertical field of view and the screen it draws to. Screen points are pixels from the
// BOTTOM LEFT; a screen point's z is the distance in front of the camera in world units.
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // degrees, vertical
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec2 screenSize{1280.0f, 720.0f};

    float aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // From the near plane through the screen point.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
};

}  // namespace rn
