#pragma once

#include <glm/glm.hpp>
#include <optional>

// Exact ray and closest-point tests for the collider shapes, each in the shape's own frame
// (centre at the origin, the object's axes, scale already applied). Ray directions are unit.
namespace rn::shape {

struct LocalHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

// A ray only enters a solid: starting inside it, or on its surface (within this distance),
// hits nothing of it. That is what lets a ricochet start exactly at its last hit point.
constexpr float kSurfaceSkin = 1e-4f;

inline glm::vec3 UnitAxis(int axis) {
    glm::vec3 unit(0.0f);
    unit[axis] = 1.0f;
    return unit;
}

std::optional<LocalHit> RaySphere(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  const glm::vec3& center, float radius);
std::optional<LocalHit> RayBox(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                               const glm::vec3& halfExtents);
// A capsule around the segment from -halfSegment to +halfSegment along the given axis (0, 1, 2).
std::optional<LocalHit> RayCapsule(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   float radius, float halfSegment, int axis);
// Either face; the normal faces the ray.
std::optional<LocalHit> RayTriangle(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

// Points inside a solid are their own closest point.
glm::vec3 ClosestPointOnBox(const glm::vec3& point, const glm::vec3& halfExtents);
glm::vec3 ClosestPointOnSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b);
glm::vec3 ClosestPointOnTriangle(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b,
                                 const glm::vec3& c);

}  // namespace rn::shape
