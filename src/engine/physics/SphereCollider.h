/*
 * Declares the ball collider: one stored radius in local units, with the scale passed to the shape
 * queries on each call instead of being kept here.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace rn {

// A ball of `radius` local units; a non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    void AppendWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;

private:
    float ScaledRadius(const glm::vec3& scale) const;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    std::optional<shape::LocalHit> RaycastLocal(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, const glm::vec3& scale) const override;
    glm::vec3 ClosestPointLocal(const glm::vec3& point, const glm::vec3& scale) const override;
    Aabb BoundsAt(const Pose& shapePose) const override;

    // Unscaled and, through SetRadius, not negative; anything that needs the real size must go
    // through ScaledRadius.
    float radius_ = 0.5f;
};

}  // namespace rn
