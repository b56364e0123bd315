/*
 * Keeps one non-negative size and turns it into half extents for whatever scale a caller passes,
 * so the Bullet shape, ray test, closest point, world box and triangles all measure the same box.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletBridge.h"
#include "engine/physics/ShapeTriangles.h"

namespace rn {

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = glm::abs(size);
    SizeChanged();
}

// The sign of the scale is dropped, so a mirrored box is the same box: size 2 at scale -3 gives 3.
glm::vec3 BoxCollider::HalfExtents(const glm::vec3& scale) const {
    return size_ * glm::abs(scale) * 0.5f;
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    auto box = std::make_unique<btBoxShape>(ToBullet(HalfExtents(scale)));
    // Bullet rounds a box's corners by its margin; triggers and contacts should meet the true box.
    box->setMargin(0.0f);
    return box;
}

std::optional<shape::LocalHit> BoxCollider::RaycastLocal(const glm::vec3& origin, const glm::vec3& direction,
                                                         float maxDistance, const glm::vec3& scale) const {
    return shape::RayBox(origin, direction, maxDistance, HalfExtents(scale));
}

glm::vec3 BoxCollider::ClosestPointLocal(const glm::vec3& point, const glm::vec3& scale) const {
    return shape::ClosestPointOnBox(point, HalfExtents(scale));
}

Aabb BoxCollider::BoundsAt(const Pose& shapePose) const {
    const glm::mat3 axes = glm::mat3_cast(shapePose.rotation);
    const glm::vec3 half = HalfExtents(shapePose.scale);
    glm::vec3 extents(0.0f);
    // Each turned axis reaches out by its absolute components times its half length. Half extents
    // (1, 2, 3) turned 90 degrees about z sum to (2, 1, 3).
    for (int column = 0; column < 3; ++column) {
        extents += glm::abs(axes[column]) * half[column];
    }
    return {shapePose.position, extents};
}

void BoxCollider::AppendWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    const Pose pose = ShapePose();
    AppendBoxTriangles(pose, HalfExtents(pose.scale), vertices, indices);
}

}  // namespace rn
