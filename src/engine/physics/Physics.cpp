/*
 * Answers ray and sphere queries in two stages. Each query first syncs the colliders, then walks
 * the broadphase trees to find boxes that the ray or ball may touch, and finally runs the exact
 * shape test against the collider's synced pose. Layers are checked before the exact test, and
 * triggers are reported like solid colliders. The walks share one stack, so a visitor must not
 * start another query.
 */
#include "engine/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace rn {
namespace {

// Tree walks keep their stacks between queries, so a query does not allocate.
btAlignedObjectArray<const btDbvtNode*>& WalkStack() {
    static btAlignedObjectArray<const btDbvtNode*> stack;
    return stack;
}

// A collider on a layer outside 0–31 has no bit, so not even kAllLayers finds it.
bool OnLayers(const Collider& collider, std::uint32_t layerMask) {
    return (layerMask & LayerBit(collider.gameObject().layer())) != 0;
}

// Calls `visit` with every collider on the mask whose tree box the ray crosses within maxDistance.
template <class Visit>
void WalkRay(btDbvtBroadphase& broadphase, const glm::vec3& origin, const glm::vec3& direction,
             float maxDistance, std::uint32_t layerMask, Visit&& visit) {
    // Bullet reports tree leaves through this interface; the adapter holds the visitor by
    // reference and lives only for this walk.
    struct Leaves final : btDbvt::ICollide {
        Visit& visit;
        std::uint32_t mask;
        Leaves(Visit& v, std::uint32_t m) : visit(v), mask(m) {}
        void Process(const btDbvtNode* leaf) override {
            Collider* collider = ColliderOf(*static_cast<const btBroadphaseProxy*>(leaf->data));
            if (OnLayers(*collider, mask)) {
                visit(*collider);
            }
        }
    } leaves(visit, layerMask);
    const btVector3 from = ToBullet(origin);
    // The far end only matters through maxDistance; keep it finite for the box tests.
    const btVector3 to = ToBullet(origin + direction * std::min(maxDistance, 1e6f));
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        // A large finite number stands in for infinity, because zero times infinity is not a
        // number and would spoil the test of a box whose side lies level with the origin.
        inverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
        // The sign tells the box test which side the ray meets first: direction -0.5 has inverse
        // -2 and sign 1, so it enters at the high side.
        signs[i] = inverse[i] < 0.0f;
    }
    const btVector3 none(0, 0, 0);
    // The broadphase keeps moving and resting objects in separate trees, so both have to be
    // walked.
    for (btDbvt& tree : broadphase.m_sets) {
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, maxDistance, none, none, WalkStack(),
                             leaves);
    }
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    const glm::vec3 direction = Normalize(ray.direction);
    // Written as a negated comparison so that a NaN distance is refused too. On a false return,
    // `hit` keeps what the caller had in it.
    if (direction == glm::vec3(0.0f) || !(maxDistance > 0.0f)) {
        return false;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    // Has to come before the walk, which relies on the tree boxes and on syncedPose_.
    world.SyncColliders();
    bool found = false;
    float nearest = maxDistance;
    // The walk keeps the full distance, but the exact test gets the nearest hit so far. With a hit
    // at 5, a collider at 8 may still be visited but is turned down.
    WalkRay(*world.queryBroadphase_, ray.origin, direction, maxDistance, layerMask, [&](Collider& collider) {
        if (auto entry = collider.RaycastAt(collider.syncedPose_, ray.origin, direction, nearest)) {
            hit = *entry;
            nearest = entry->distance;
            found = true;
        }
    });
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    RaycastAll(ray, hits, maxDistance, layerMask);
    return hits;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance,
                         std::uint32_t layerMask) {
    // Cleared before the checks, so a refused ray leaves an empty list rather than old hits. The
    // capacity stays for callers that reuse the vector.
    hits.clear();
    const glm::vec3 direction = Normalize(ray.direction);
    if (direction == glm::vec3(0.0f) || !(maxDistance > 0.0f)) {
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncColliders();
    WalkRay(*world.queryBroadphase_, ray.origin, direction, maxDistance, layerMask, [&](Collider& collider) {
        if (auto entry = collider.RaycastAt(collider.syncedPose_, ray.origin, direction, maxDistance)) {
            hits.push_back(*entry);
        }
    });
    // Leaves arrive in tree order, so nearest first needs a sort. Hits at equal distance may come
    // in either order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius,
                                              std::uint32_t layerMask) {
    std::vector<Collider*> results;
    OverlapSphere(center, radius, results, layerMask);
    return results;
}

void Physics::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                            std::uint32_t layerMask) {
    results.clear();
    // Radius zero is allowed and finds shapes that contain or touch the point; negative and NaN
    // radii find nothing.
    if (!(radius >= 0.0f)) {
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncColliders();
    struct Leaves final : btDbvt::ICollide {
        const glm::vec3& center;
        float radius;
        std::uint32_t mask;
        std::vector<Collider*>& results;
        Leaves(const glm::vec3& c, float r, std::uint32_t m, std::vector<Collider*>& out)
            : center(c), radius(r), mask(m), results(out) {}
        void Process(const btDbvtNode* leaf) override {
            Collider* collider = ColliderOf(*static_cast<const btBroadphaseProxy*>(leaf->data));
            if (!OnLayers(*collider, mask)) {
                return;
            }
            const glm::vec3 offset = collider->ClosestPointAt(collider->syncedPose_, center) - center;
            // The tree only compares boxes, so near misses at the corners are dropped here: for
            // radius 2, a nearest point at offset (1.5, 1.5, 0) gives 4.5 against 4. Touching
            // counts. A ball wholly enclosed by a mesh without reaching its surface is not found.
            if (glm::dot(offset, offset) <= radius * radius) {
                results.push_back(collider);
            }
        }
    } leaves(center, radius, layerMask, results);
    const btDbvtVolume ball = btDbvtVolume::FromCR(ToBullet(center), radius);
    for (btDbvt& tree : world.queryBroadphase_->m_sets) {
        tree.collideTVNoStackAlloc(tree.m_root, ball, WalkStack(), leaves);
    }
}

// Uses the transform as it is now rather than syncedPose_, so no sync is needed and the collider
// need not be registered.
glm::vec3 Physics::ClosestPoint(const Collider& collider, const glm::vec3& point) {
    return collider.ClosestPoint(point);
}

}  // namespace rn
