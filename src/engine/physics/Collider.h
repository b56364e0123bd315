#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Aabb.h"
#include "engine/core/Component.h"
#include "engine/physics/Pose.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeMath.h"

class btCollisionObject;
class btCollisionShape;

namespace rn {

class Rigidbody;

// A shape on a game object, found by queries on the object's layer. It moves with the nearest
// enabled rigid body on its object or above it; without one it is static (it still follows its
// transform). A trigger does not block bodies but reports overlaps to the components of both
// objects through OnTriggerEnter / OnTriggerExit, provided at least one side has a rigid body.
// The body it moves with is found when the collider or a body is enabled; a collider moved under
// another body by re-parenting keeps its old one until it is next enabled.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Offset of the shape from the object's origin, in local units.
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    Rigidbody* attachedRigidbody() const { return body_; }

    // World-space box around the shape where its transform is now.
    Aabb bounds() const;
    // The point of the shape nearest to `point`; a point inside a solid shape is its own answer.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    // The surface as world-space triangles, each with cross(b - a, c - a) facing outwards.
    virtual void AppendWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Subclasses call this when their sizes change, so the physics shape is rebuilt.
    void SizeChanged();
    // Where the shape sits now: the transform's world pose moved by the centre.
    Pose ShapePose() const;
    // The physics shape as last built (null while the collider is not in the world).
    btCollisionShape* builtShape() const { return shape_.get(); }

    // The shape itself, in its own frame (centre at the origin, the object's axes) at `scale`.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
    virtual std::optional<shape::LocalHit> RaycastLocal(const glm::vec3& origin, const glm::vec3& direction,
                                                        float maxDistance, const glm::vec3& scale) const = 0;
    virtual glm::vec3 ClosestPointLocal(const glm::vec3& point, const glm::vec3& scale) const = 0;
    virtual Aabb BoundsAt(const Pose& shapePose) const = 0;

private:
    friend class PhysicsWorld;
    friend class Physics;
    friend class TriggerTracker;

    std::optional<RaycastHit> RaycastAt(const Pose& shapePose, const glm::vec3& origin,
                                        const glm::vec3& direction, float maxDistance);
    glm::vec3 ClosestPointAt(const Pose& shapePose, const glm::vec3& point) const;
    // Solid colliders other than meshes can be part of a moving body.
    virtual bool CanMoveWithBody() const { return true; }

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};

    // Kept by the physics world while the collider is registered with it.
    bool registered_ = false;
    bool sizeChanged_ = true;
    std::size_t registryIndex_ = 0;
    Pose syncedPose_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> queryObject_;   // in the query world, triggers included
    std::unique_ptr<btCollisionObject> staticObject_;  // in the simulation while solid and bodiless
    Rigidbody* body_ = nullptr;
    bool inCompound_ = false;
    Pose offsetInBody_;  // shape pose in the body's frame (scale unused)
    bool movedSinceTriggerUpdate_ = false;
};

}  // namespace rn
