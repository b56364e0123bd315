/*
 * Converts between world space, clip space and screen pixels for one perspective camera.
 * WorldToScreenPoint goes through the combined matrices, while ScreenToWorldPoint works straight
 * from the field of view and the pose, and ScreenPointToRay is built on the latter. Both routes
 * clamp the field of view to the same range, which keeps them in agreement.
 */
#include "engine/render/CameraView.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace rn {

float CameraView::aspect() const {
    return screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
}

glm::mat4 CameraView::ViewMatrix() const {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(pose);
}

glm::mat4 CameraView::ProjectionMatrix() const {
    const float fov = glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f));
    // The far plane is pushed just past the near one, since equal planes would divide by zero:
    // near 0.3 with far 0.1 uses 0.301.
    return glm::perspectiveLH_NO(fov, aspect(), nearClip, std::max(farClip, nearClip + 1e-3f));
}

Ray CameraView::ScreenPointToRay(const glm::vec2& screenPoint) const {
    const glm::vec3 nearPoint = ScreenToWorldPoint({screenPoint, nearClip});
    const glm::vec3 farPoint = ScreenToWorldPoint({screenPoint, nearClip + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    const glm::vec3 local = glm::inverse(rotation) * (world - position);
    // A point in the camera's own plane has no projection, so the screen centre is returned
    // instead of dividing by zero.
    if (clip.w == 0.0f) {
        return {screenSize * 0.5f, local.z};
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc * 0.5f + 0.5f) * screenSize, local.z};
}

glm::vec3 CameraView::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    // Walk from the camera along the pixel's line of sight until `z` in front of it.
    const glm::vec2 ndc = glm::vec2(screenPoint) / glm::max(screenSize, glm::vec2(1.0f)) * 2.0f - 1.0f;
    const float halfHeight = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
    // With 60 degrees, 1280x720 and z = 10, the top right corner has ndc (1, 1) and lands about
    // 10.26 right and 5.77 up.
    const glm::vec3 local(ndc.x * halfHeight * aspect() * screenPoint.z, ndc.y * halfHeight * screenPoint.z,
                          screenPoint.z);
    return position + rotation * local;
}

}  // namespace rn
