/*
 * Stores a single unscaled size; the private overrides get the scale or pose as an argument, so no
 * scaled value is kept that could go out of date.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace rn {

// A box of `size` local units around the centre, scaled and turned with its transform.
class BoxCollider final : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void SetSize(const glm::vec3& size);

    void AppendWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;

private:
    glm::vec3 HalfExtents(const glm::vec3& scale) const;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    std::optional<shape::LocalHit> RaycastLocal(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, const glm::vec3& scale) const override;
    glm::vec3 ClosestPointLocal(const glm::vec3& point, const glm::vec3& scale) const override;
    Aabb BoundsAt(const Pose& shapePose) const override;

    // Full edge lengths, not negative since SetSize takes magnitudes; a new collider is a unit
    // cube.
    glm::vec3 size_{1.0f};
};

}  // namespace rn
