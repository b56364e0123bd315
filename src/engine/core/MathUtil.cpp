/*
 * Vector, rotation and plane helpers that give defined results for degenerate input. Vectors no
 * longer than kNormalizeEpsilon normalise to exactly zero, and LookRotation compares against that
 * zero to choose its fallbacks.
 */
#include "engine/core/MathUtil.h"

#include <cmath>

namespace rn {
namespace {

template <class Vec>
Vec NormalizeOrZero(const Vec& v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : Vec(0.0f);
}

// Below this |cos| of the angle between ray and plane normal the ray counts as parallel.
constexpr float kParallelEpsilon = 1e-6f;

}  // namespace

glm::vec2 Normalize(const glm::vec2& v) {
    return NormalizeOrZero(v);
}

glm::vec3 Normalize(const glm::vec3& v) {
    return NormalizeOrZero(v);
}

glm::vec3 Reflect(const glm::vec3& direction, const glm::vec3& normal) {
    const glm::vec3 n = Normalize(normal);
    return direction - 2.0f * glm::dot(direction, n) * n;
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 z = Normalize(forward);
    if (z == glm::vec3(0.0f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // Left-handed: right = up x forward, so (0,1,0) x (0,0,1) = (1,0,0).
    glm::vec3 x = Normalize(glm::cross(up, z));
    if (x == glm::vec3(0.0f)) {
        // Forward along up: borrow another reference axis for the roll.
        x = Normalize(glm::cross(std::abs(z.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0), z));
    }
    // z and x are already perpendicular unit vectors, so y comes out with unit length too.
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; a negative dot means the other sign is
    // nearer, so flipping it takes the shorter arc.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + target * t);
}

Plane::Plane(const glm::vec3& inNormal, const glm::vec3& pointOnPlane)
    : normal(Normalize(inNormal)), distance(-glm::dot(normal, pointOnPlane)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    if (std::abs(along) < kParallelEpsilon) {
        enter = 0.0f;
        return false;
    }
    // For the plane y = 0 and a ray from (0, 5, 0) straight down, the distance is 5 and along is
    // -1, so enter is 5.
    enter = -GetDistanceToPoint(ray.origin) / along;
    // A ray that starts on the plane gets zero and counts as a miss.
    return enter > 0.0f;
}

}  // namespace rn
