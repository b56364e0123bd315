#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rn {

// Shorter vectors than this count as no direction at all.
constexpr float kNormalizeEpsilon = 0.00001f;

// Unit vector along `v`, or zero when `v` is too short to have a direction.
glm::vec2 Normalize(const glm::vec2& v);
glm::vec3 Normalize(const glm::vec3& v);

// Mirrors `direction` off a surface with the given normal (normalised here, so any length will do;
// a zero normal leaves the direction as it is).
glm::vec3 Reflect(const glm::vec3& direction, const glm::vec3& normal);

// The rotation whose +z axis points along `forward` and whose +y axis leans towards `up`. A zero
// forward gives no rotation; a forward along `up` keeps a valid, if arbitrary, roll.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

// Normalised linear interpolation the short way round; t is clamped to [0, 1].
glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float t);

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction)
        : origin(origin), direction(Normalize(direction)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance == 0.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit length
    float distance = 0.0f;

    Plane() = default;
    Plane(const glm::vec3& normal, const glm::vec3& pointOnPlane);

    float GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(normal, point) + distance; }

    // Distance along the ray to the plane in `enter`. False when the ray runs parallel (enter is 0)
    // or meets the plane behind its origin (enter is then negative).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace rn
