#include "engine/render/GroundZone.h"

namespace rn {

const std::vector<GroundZone*>& GroundZone::activeZones() {
    return Registry<GroundZone>::items();
}

bool GroundZone::Covers(const glm::vec3& eye, const glm::vec3& point, const glm::vec3& center, float radius) {
    const glm::vec3 toPoint = point - eye;
    const float length = glm::length(toPoint);
    if (length < 1e-6f) {
        return glm::distance(eye, center) < radius;
    }
    const glm::vec3 along = toPoint / length;
    // Nearest point of the half line from the eye: a centre behind the eye is measured from it.
    const float ahead = glm::max(glm::dot(center - eye, along), 0.0f);
    return glm::distance(eye + ahead * along, center) < radius;
}

}  // namespace rn
