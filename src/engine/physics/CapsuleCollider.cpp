/*
 * Describes a capsule as a radius around a centre segment, both worked out anew by ScaledSizes
 * from the stored sizes and a scale. The Bullet shape, ray test, closest point, world box and
 * triangles all start from that pair, so they agree under uneven scale. An accepted setter call
 * ends in SizeChanged, which marks the built shape as out of date.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ShapeTriangles.h"

namespace rn {
void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    SizeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::abs(height);
    SizeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // The value later indexes vector components, so one outside the range must not be stored.
    if (direction < 0 || direction > 2) {
        LogError("capsule of " + gameObject().name() + ": direction " + std::to_string(direction) +
                 " is not 0, 1 or 2 (x, y, z); kept " + std::to_string(direction_));
        return;
    }
    direction_ = direction;
    SizeChanged();
}

CapsuleCollider::Scaled CapsuleCollider::ScaledSizes(const glm::vec3& scale) const {
    const glm::vec3 magnitude = glm::abs(scale);
    // The cross-section has to stay round, so the larger of the two crosswise scales sets the
    // radius. Radius 0.5 and height 2 along y at scale (1, 2, 3) give radius 1.5 and half segment
    // 2 - 1.5 = 0.5.
    const float across = std::max(magnitude[(direction_ + 1) % 3], magnitude[(direction_ + 2) % 3]);
    const float radius = radius_ * across;
    return {radius, std::max(0.0f, height_ * magnitude[direction_] * 0.5f - radius)};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    const Scaled sizes = ScaledSizes(scale);
    // Bullet's capsule height runs between the cap centres and leaves the caps out: radius 0.5 and
    // height 2 pass 1 here.
    const float cylinder = sizes.halfSegment * 2.0f;
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(sizes.radius, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(sizes.radius, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(sizes.radius, cylinder);
    }
}

std::optional<shape::LocalHit> CapsuleCollider::RaycastLocal(const glm::vec3& origin,
                                                             const glm::vec3& direction, float maxDistance,
                                                             const glm::vec3& scale) const {
    const Scaled sizes = ScaledSizes(scale);
    return shape::RayCapsule(origin, direction, maxDistance, sizes.radius, sizes.halfSegment, direction_);
}

glm::vec3 CapsuleCollider::ClosestPointLocal(const glm::vec3& point, const glm::vec3& scale) const {
    const Scaled sizes = ScaledSizes(scale);
    const glm::vec3 top = shape::UnitAxis(direction_) * sizes.halfSegment;
    const glm::vec3 spine = shape::ClosestPointOnSegment(point, -top, top);
    const glm::vec3 out = point - spine;
    const float distance = glm::length(out);
    // A point on the spine has distance zero, and the first branch takes it before the division.
    return distance <= sizes.radius ? point : spine + out * (sizes.radius / distance);
}

Aabb CapsuleCollider::BoundsAt(const Pose& shapePose) const {
    const Scaled sizes = ScaledSizes(shapePose.scale);
    const glm::vec3 top = shapePose.rotation * shape::UnitAxis(direction_) * sizes.halfSegment;
    // The box of the turned segment, grown by the radius on each axis.
    return {shapePose.position, glm::abs(top) + glm::vec3(sizes.radius)};
}

void CapsuleCollider::AppendWorldTriangles(std::vector<glm::vec3>& vertices,
                                           std::vector<int>& indices) const {
    const Pose pose = ShapePose();
    const Scaled sizes = ScaledSizes(pose.scale);
    AppendCapsuleTriangles(pose, sizes.radius, sizes.halfSegment, direction_, vertices, indices);
}

}  // namespace rn
