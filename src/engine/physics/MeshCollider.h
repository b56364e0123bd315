#pragma once

#include "engine/physics/Collider.h"

namespace rn {

// Triangles in local space, for ground pieces and other static geometry. A mesh takes no part
// in a moving body's simulation (queries and triggers still see it where its transform is).
class MeshCollider final : public Collider {
public:
    // Three indices per triangle into `vertices`. A malformed mesh is refused with a log line.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    void AppendWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;

private:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    std::optional<shape::LocalHit> RaycastLocal(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, const glm::vec3& scale) const override;
    glm::vec3 ClosestPointLocal(const glm::vec3& point, const glm::vec3& scale) const override;
    Aabb BoundsAt(const Pose& shapePose) const override;
    bool CanMoveWithBody() const override { return false; }

    std::vector<glm::vec3> vertices_;
    std::vector<int> indices_;
};

}  // namespace rn
