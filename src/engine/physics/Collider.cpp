/*
 * Ties a collider to the shared physics world and carries queries between world space and the
 * shape's frame. Enabling registers it, and from then on edits report to the world instead of
 * rebuilding the shape here. A query takes a pose, calls the subclass's local test and turns the
 * answer back.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace rn {

Collider::Collider() = default;

Collider::~Collider() {
    if (registered_) {
        PhysicsWorld::Get().Forget(*this);
    }
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) {
        return;
    }
    isTrigger_ = trigger;
    if (registered_) {
        PhysicsWorld::Get().TriggerChanged(*this);
    }
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    if (registered_) {
        PhysicsWorld::Get().MarkStale();
    }
}

void Collider::SizeChanged() {
    // Raised even while unregistered, so that a size edited then is still noted.
    sizeChanged_ = true;
    if (registered_) {
        PhysicsWorld::Get().MarkStale();
    }
}

Pose Collider::ShapePose() const {
    Pose pose = WorldPoseOf(transform());
    // The centre is scaled in the object's axes and then turned: centre (1, 0, 0) at scale 2,
    // turned 90 degrees about z, moves the shape by (0, 2, 0).
    pose.position += pose.rotation * (center_ * pose.scale);
    return pose;
}

Aabb Collider::bounds() const {
    return BoundsAt(ShapePose());
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    return ClosestPointAt(ShapePose(), point);
}

glm::vec3 Collider::ClosestPointAt(const Pose& shapePose, const glm::vec3& point) const {
    return shapePose.ToWorld(ClosestPointLocal(shapePose.ToLocal(point), shapePose.scale));
}

std::optional<RaycastHit> Collider::RaycastAt(const Pose& shapePose, const glm::vec3& origin,
                                              const glm::vec3& direction, float maxDistance) {
    // The scale is handed on rather than divided out, so lengths keep their world size and the
    // local distance holds for the world ray too.
    const glm::quat toLocal = glm::inverse(shapePose.rotation);
    const auto local = RaycastLocal(toLocal * (origin - shapePose.position), toLocal * direction, maxDistance,
                                    shapePose.scale);
    if (!local) {
        return std::nullopt;
    }
    return RaycastHit{origin + direction * local->distance,
                      glm::normalize(shapePose.rotation * local->normal), local->distance, this};
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Unregister(*this);
}

}  // namespace rn
