/*
 * Implements a ball collider whose queries, Bullet shape, bounds and triangles all take their size
 * from ScaledRadius, so they agree under any scale.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/ShapeTriangles.h"

namespace rn {

// A negative radius is stored as its absolute value, and SizeChanged runs only after the new value
// is in place.
void SphereCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    SizeChanged();
}

// Mirrored axes count by magnitude: radius 0.5 with scale (1, -3, 2) gives 1.5.
float SphereCollider::ScaledRadius(const glm::vec3& scale) const {
    const glm::vec3 magnitude = glm::abs(scale);
    return radius_ * std::max({magnitude.x, magnitude.y, magnitude.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

std::optional<shape::LocalHit> SphereCollider::RaycastLocal(const glm::vec3& origin,
                                                            const glm::vec3& direction, float maxDistance,
                                                            const glm::vec3& scale) const {
    return shape::RaySphere(origin, direction, maxDistance, glm::vec3(0.0f), ScaledRadius(scale));
}

glm::vec3 SphereCollider::ClosestPointLocal(const glm::vec3& point, const glm::vec3& scale) const {
    const float radius = ScaledRadius(scale);
    const float distance = glm::length(point);
    // The first branch also covers a point at the centre, where the division would be by zero.
    return distance <= radius ? point : point * (radius / distance);
}

Aabb SphereCollider::BoundsAt(const Pose& shapePose) const {
    return {shapePose.position, glm::vec3(ScaledRadius(shapePose.scale))};
}

void SphereCollider::AppendWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    const Pose pose = ShapePose();
    // A capsule without a segment is a ball; the axis only decides where the poles lie.
    AppendCapsuleTriangles(pose, ScaledRadius(pose.scale), 0.0f, 1, vertices, indices);
}

}  // namespace rn
