#pragma once

#include "engine/physics/Collider.h"

namespace rn {

// A capsule `height` local units long (end caps included) and `radius` wide, along the local
// axis `direction` (0 = x, 1 = y, 2 = z). A height below twice the radius makes it a ball.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

    void AppendWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;

private:
    struct Scaled {
        float radius;
        float halfSegment;  // from the centre to the centre of an end cap
    };
    Scaled ScaledSizes(const glm::vec3& scale) const;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    std::optional<shape::LocalHit> RaycastLocal(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, const glm::vec3& scale) const override;
    glm::vec3 ClosestPointLocal(const glm::vec3& point, const glm::vec3& scale) const override;
    Aabb BoundsAt(const Pose& shapePose) const override;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace rn
