/*
 * Sorts the colliders under a root into walkable ground and obstacles by layer. Each one is read
 * as world-space triangles into two shared buffers, which are then copied into the build input.
 */
#include "engine/nav/NavGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace rn {

NavBuildInput CollectNavGeometry(const GameObject& root, std::uint32_t walkableLayerMask) {
    NavBuildInput input;
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    for (const Collider* collider : root.GetComponentsInChildren<Collider>()) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger() ||
            collider->gameObject().GetComponentInParent<NavMeshAgent>()) {
            continue;
        }
        // AppendWorldTriangles adds to what is there, so leftovers would put the previous
        // collider's shape into this one.
        vertices.clear();
        indices.clear();
        collider->AppendWorldTriangles(vertices, indices);
        if (LayerBit(collider->gameObject().layer()) & walkableLayerMask) {
            input.AddWalkableTriangles(vertices, indices);
        } else {
            // The indices are dropped, because an obstacle is described by its points alone.
            input.AddObstacle(vertices);
        }
    }
    return input;
}

}  // namespace rn
