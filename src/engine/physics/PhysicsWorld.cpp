/*
 * Keeps two Bullet worlds in step with the colliders and rigid bodies: one holds each registered
 * collider for queries and trigger pairs, the other simulates bodies and solid shapes. A fixed
 * step copies transforms in, simulates, writes the results back to the transforms, copies those to
 * the colliders and then updates the triggers. Beyond its query object, a solid collider is either
 * a child of its body's compound or a static object of its own; triggers, and meshes under a body,
 * are neither. Attach and Detach keep these states exclusive, and ApplySettings puts a body back
 * into the simulation whenever its shapes or settings change.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerTracker.h"

namespace rn {
namespace {

// Simulation groups: static and kinematic things only ever meet dynamic bodies.
constexpr int kDynamicGroup = 1;
constexpr int kKinematicGroup = 2;
constexpr int kStaticGroup = 4;
// Bullet pairs two objects only when each one's group is in the other's mask. Dynamic (1, mask 7)
// meets static (4, mask 1) since 1 & 1 and 4 & 7 are both non-zero; kinematic (2, mask 1) against
// static gives 2 & 1 = 0, so no pair.
constexpr int kEverything = kDynamicGroup | kKinematicGroup | kStaticGroup;

// A body with no solid shape yet still turns like a ball of half a unit.
btVector3 FallbackInertia(float mass) {
    // A solid ball's moment is 2/5 of mass times radius squared, and 0.25 is 0.5 squared: a mass
    // of 10 gives 1.
    const btScalar moment = 0.4f * mass * 0.25f;
    return {moment, moment, moment};
}

// One factor per axis: 0 blocks motion, 1 allows it. The y and z flags must be the two bits above
// xFlag: with xFlag 2, constraints of 4 give (1, 0, 1).
btVector3 AxisFactors(std::uint32_t constraints, std::uint32_t xFlag) {
    return {constraints & xFlag ? 0.0f : 1.0f, constraints & (xFlag << 1) ? 0.0f : 1.0f,
            constraints & (xFlag << 2) ? 0.0f : 1.0f};
}

// The query world tracks only pairs that could ever make a trigger event.
class TriggerPairsOnly final : public btOverlapFilterCallback {
public:
    // A filter callback takes the place of Bullet's group and mask test, so groups play no part in
    // the query world. It is asked when a pair is about to be made, not again for pairs already
    // there.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return ColliderOf(*a)->isTrigger() || ColliderOf(*b)->isTrigger();
    }
};

// Contact manifolds and pair algorithms live in pools made whole up front (Bullet's default of
// 4096 each holds 4.4 MB). The busiest field has fewer than ten manifolds at once, and pairs only
// get an algorithm when they touch or meet a mesh trigger; beyond the pools Bullet takes blocks
// from the free lists.
constexpr int kManifoldPool = 512;
constexpr int kAlgorithmPool = 512;

// Bullet's memory is set up before the first of the worlds' objects is made.
std::unique_ptr<btDefaultCollisionConfiguration> RecyclingConfiguration() {
    UseRecyclingBulletMemory();
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
    return std::make_unique<btDefaultCollisionConfiguration>(pools);
}

// Subtracting the frame's origin and undoing its rotation gives the pose as seen from the frame:
// with a frame at (5, 0, 0) turned 90 degrees about y, a pose at (5, 0, -2) has offset (2, 0, 0).
// Scale is fixed at 1 so that comparing two offsets compares position and rotation only.
Pose RelativeTo(const Pose& frame, const Pose& pose) {
    const glm::quat inverse = glm::inverse(frame.rotation);
    return {inverse * (pose.position - frame.position), inverse * pose.rotation, glm::vec3(1.0f)};
}

}  // namespace

// Constant-time removal that does not keep the order: the last entry fills the gap and takes over
// its index. Removing index 1 of 4 moves entry 3 to 1; removing the last entry just pops it. The
// item must be in the registry.
template <class T>
void PhysicsWorld::RemoveFromRegistry(std::vector<T*>& registry, T& item) {
    T* last = registry.back();
    registry[item.registryIndex_] = last;
    last->registryIndex_ = item.registryIndex_;
    registry.pop_back();
}

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

// Both worlds share one configuration, and with it the pools, but have their own dispatcher and
// broadphase. C++ builds members in the order they are declared, so each member read in this list
// must be declared before those that use it.
PhysicsWorld::PhysicsWorld()
    : configuration_(RecyclingConfiguration()),
      triggerPairsOnly_(std::make_unique<TriggerPairsOnly>()),
      queryDispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      queryBroadphase_(std::make_unique<btDbvtBroadphase>()),
      queryWorld_(std::make_unique<btCollisionWorld>(queryDispatcher_.get(), queryBroadphase_.get(),
                                                     configuration_.get())),
      simulationDispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      simulationBroadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      simulation_(std::make_unique<btDiscreteDynamicsWorld>(
          simulationDispatcher_.get(), simulationBroadphase_.get(), solver_.get(), configuration_.get())),
      triggers_(std::make_unique<TriggerTracker>(*queryWorld_)) {
    queryBroadphase_->getOverlappingPairCache()->setOverlapFilterCallback(triggerPairsOnly_.get());
    // Tree boxes of moving colliders stretch ahead of their motion, so most steps leave the tree
    // (and the search for new pairs) alone.
    queryBroadphase_->setVelocityPrediction(0.5f);
    simulation_->setGravity(btVector3(0, kGravity, 0));
    // Static colliders are moved by hand when their transforms move; no need to refresh them every step.
    simulation_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Bullet must lose every object before its worlds go.
    while (!colliders_.empty()) {
        // Colliders go before bodies, because Detach takes their shapes out of compounds that must
        // still exist.
        Forget(*colliders_.back());
    }
    while (!bodies_.empty()) {
        Forget(*bodies_.back());
    }
}

void PhysicsWorld::FixedStep(float step) {
    SyncColliders();
    PushBodyPoses();
    // Zero substeps makes Bullet advance once by exactly `step`, without gathering or
    // interpolating time of its own.
    simulation_->stepSimulation(step, 0, step);
    PullBodyPoses();
    SyncColliders();
    triggers_->Update();
}

// The collider must not be registered yet. Attach comes last because it uses the shape and synced
// pose set here.
void PhysicsWorld::Register(Collider& collider) {
    StageTimer timer("physics");
    collider.registered_ = true;
    collider.registryIndex_ = colliders_.size();
    colliders_.push_back(&collider);
    collider.syncedPose_ = collider.ShapePose();
    collider.shape_ = collider.CreateShape(collider.syncedPose_.scale);
    collider.sizeChanged_ = false;
    collider.queryObject_ = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.queryObject_;
    object.setCollisionShape(collider.shape_.get());
    // Must be set before the object is added: adding it can form pairs at once, and the pair
    // filter reads the collider through this pointer.
    object.setUserPointer(&collider);
    object.setWorldTransform(ToBullet(collider.syncedPose_));
    queryWorld_->addCollisionObject(&object);
    Attach(collider, FindBody(collider));
}

// The exits are gathered while the collider is still in the world but sent once it has left, so
// whatever they call finds it already unregistered. Does nothing for a collider that is not
// registered.
void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider.registered_) {
        return;
    }
    const std::vector<TriggerTracker::Exit> exits = triggers_->Remove(collider);
    RemoveFromWorld(collider);
    triggers_->SendExits(exits);
}

// Unregistering without telling anyone: the exits are dropped.
void PhysicsWorld::Forget(Collider& collider) {
    triggers_->Remove(collider);
    RemoveFromWorld(collider);
}

// Bullet holds plain pointers to the shape and objects, so each is taken out of its world before
// it is destroyed, and the shape goes last.
void PhysicsWorld::RemoveFromWorld(Collider& collider) {
    Detach(collider);
    queryWorld_->removeCollisionObject(collider.queryObject_.get());
    collider.queryObject_.reset();
    collider.shape_.reset();
    collider.sizeChanged_ = true;
    collider.registered_ = false;
    RemoveFromRegistry(colliders_, collider);
}

void PhysicsWorld::TriggerChanged(Collider& collider) {
    // Back through the broadphase, so the pair filter sees the new flag.
    queryWorld_->removeCollisionObject(collider.queryObject_.get());
    queryWorld_->addCollisionObject(collider.queryObject_.get());
    // Detach clears the collider's body, so it is kept here for the new attachment. Attach then
    // picks the collider's place by the new trigger flag.
    Rigidbody* body = collider.body_;
    Detach(collider);
    Attach(collider, body);
}

// Walks from the collider's own object up to the root, so the nearest registered body wins;
// unregistered ones are passed over. Null means the collider stands on its own.
Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const Transform* level = &collider.transform(); level; level = level->parent()) {
        for (const auto& component : level->gameObject().components()) {
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->registered_) {
                return body;
            }
        }
    }
    return nullptr;
}

// Expects a collider that has neither a body nor a static object, as Detach leaves it. Uses the
// shape and synced pose as they are and does not refresh them.
void PhysicsWorld::Attach(Collider& collider, Rigidbody* body) {
    collider.body_ = body;
    // New to the world, or moving with another body: its pairs are tested again.
    triggers_->Moved(collider);
    if (collider.isTrigger_) {
        // A trigger is listed with its body, so it is handed on when the body goes, but stays out
        // of the compound and adds nothing to its mass or contacts.
        if (body) {
            body->colliders_.push_back(&collider);
        }
        return;
    }
    if (body) {
        body->colliders_.push_back(&collider);
        if (!collider.CanMoveWithBody()) {
            LogWarning(collider.gameObject().name() +
                       ": a mesh collider does not move a rigid body; only queries and triggers see it");
            return;
        }
        collider.offsetInBody_ = RelativeTo(WorldPoseOf(body->transform()), collider.syncedPose_);
        body->compound_->addChildShape(ToBullet(collider.offsetInBody_), collider.shape_.get());
        collider.inCompound_ = true;
        // The new child changes the inertia, and a kinematic body enters the simulation only once
        // it has a solid shape.
        ApplySettings(*body);
        return;
    }
    collider.staticObject_ = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.staticObject_;
    object.setCollisionShape(collider.shape_.get());
    object.setUserPointer(&collider);
    object.setWorldTransform(ToBullet(collider.syncedPose_));
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Bullet still refreshes the boxes of active objects every step, so a static one is put to
    // sleep; SyncCollider updates its box when it moves.
    object.setActivationState(ISLAND_SLEEPING);
    simulation_->addCollisionObject(&object, kStaticGroup, kDynamicGroup);
}

// Undoes whatever Attach did, and does nothing if the collider is not attached. It edits the
// body's collider list, so a caller must not be looping over that list.
void PhysicsWorld::Detach(Collider& collider) {
    if (Rigidbody* body = collider.body_) {
        std::erase(body->colliders_, &collider);
        if (collider.inCompound_) {
            body->compound_->removeChildShape(collider.shape_.get());
            collider.inCompound_ = false;
            // A body being unregistered has this flag cleared already, which spares putting it
            // back into the simulation for each collider it loses.
            if (body->registered_) {
                ApplySettings(*body);
            }
        }
        collider.body_ = nullptr;
    }
    if (collider.staticObject_) {
        simulation_->removeCollisionObject(collider.staticObject_.get());
        collider.staticObject_.reset();
        WakeBodies();  // whatever rested on it must fall
    }
}

void PhysicsWorld::Register(Rigidbody& body) {
    StageTimer timer("physics");
    // Set before the loop below, since FindBody sees only registered bodies.
    body.registered_ = true;
    body.registryIndex_ = bodies_.size();
    bodies_.push_back(&body);
    body.syncedPose_ = WorldPoseOf(body.transform());
    body.compound_ = std::make_unique<btCompoundShape>();
    // No motion state: PushBodyPoses and PullBodyPoses carry the poses between transform and body.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, body.compound_.get());
    body.body_ = std::make_unique<btRigidBody>(info);
    body.body_->setWorldTransform(ToBullet(body.syncedPose_));
    // Bullet works out a kinematic body's velocity from the gap between these two transforms. Left
    // at the origin, a body made at x = 100 would seem to move at 5000 units a second in a first
    // step of 0.02 s.
    body.body_->setInterpolationWorldTransform(body.body_->getWorldTransform());
    ApplySettings(body);
    // Colliders here and below now move with this body, unless a nearer body holds them.
    for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>()) {
        if (collider->registered_ && collider->body_ != &body && FindBody(*collider) == &body) {
            Detach(*collider);
            Attach(*collider, &body);
        }
    }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (!body.registered_) {
        return;
    }
    // Cleared first, so that FindBody passes over this body and its colliders go to one further up
    // or become static.
    body.registered_ = false;
    // A copy, because Detach erases from the body's own list.
    const std::vector<Collider*> carried = body.colliders_;
    for (Collider* collider : carried) {
        Detach(*collider);
        Attach(*collider, FindBody(*collider));
    }
    Forget(body);
}

void PhysicsWorld::Forget(Rigidbody& body) {
    for (Collider* collider : body.colliders_) {
        collider->body_ = nullptr;
        collider->inCompound_ = false;
    }
    body.colliders_.clear();
    // A kinematic body without a solid shape was never added, so it has no broadphase handle and
    // nothing to remove.
    if (body.body_->getBroadphaseHandle()) {
        simulation_->removeRigidBody(body.body_.get());
    }
    body.body_.reset();
    body.compound_.reset();
    body.registered_ = false;
    RemoveFromRegistry(bodies_, body);
}

// Takes the body out of the simulation and adds it again, because Bullet fixes the group, mask and
// world gravity on adding. Needed after a change to the mass, constraints, gravity or kinematic
// setting, or to the compound's children.
void PhysicsWorld::ApplySettings(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    if (rigid.getBroadphaseHandle()) {
        simulation_->removeRigidBody(&rigid);
    }
    const bool kinematic = body.isKinematic_;
    if (kinematic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia = FallbackInertia(body.mass_);
        if (body.compound_->getNumChildShapes() > 0) {
            body.compound_->calculateLocalInertia(body.mass_, inertia);
        }
        rigid.setMassProps(body.mass_, inertia);
    }
    // Setting a zero mass marks a body static; ours are kinematic or dynamic.
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    rigid.updateInertiaTensor();
    rigid.setLinearFactor(AxisFactors(body.constraints_, RigidbodyConstraints::FreezePositionX));
    rigid.setAngularFactor(AxisFactors(body.constraints_, RigidbodyConstraints::FreezeRotationX));
    // The gravity flag has to be right before the body is added, which is when Bullet reads it to
    // hand out the world's gravity.
    const bool falls = body.useGravity_ && !kinematic;
    rigid.setFlags(falls ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                         : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (kinematic) {
        // Without a solid shape it could touch nothing there; it only carries triggers.
        if (body.compound_->getNumChildShapes() > 0) {
            simulation_->addRigidBody(&rigid, kKinematicGroup, kDynamicGroup);
        }
        // Bullet derives velocity from movement only for kinematic bodies that are awake, so these
        // never sleep.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        simulation_->addRigidBody(&rigid, kDynamicGroup, kEverything);
        // Forced, because a body that was kinematic until now is in the state that plain
        // activation cannot leave. The activate call then also resets its sleep timer.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    }
    if (!falls) {
        // The flag only stops the world from setting gravity; a value given earlier would go on
        // pulling.
        rigid.setGravity(btVector3(0, 0, 0));
    }
}

// Wakes every dynamic body, however far away: a sleeping one would not notice that a static
// collider has moved or gone.
void PhysicsWorld::WakeBodies() {
    for (Rigidbody* body : bodies_) {
        if (!body->isKinematic_) {
            body->body_->activate(true);
        }
    }
}

void PhysicsWorld::SyncColliders() {
    // Read before the loop and stored after it, so that ChangedSince compares with the previous
    // sync. If that was at 120 and the count is now 123, only transforms changed after 120 are
    // looked at.
    const std::uint64_t now = Transform::changeCount();
    if (!stale_ && now == syncedChangeCount_) {
        return;
    }
    // A changed size may belong to any collider; otherwise only those whose transforms moved.
    const bool everyCollider = stale_;
    stale_ = false;
    for (Collider* collider : colliders_) {
        if (everyCollider || collider->transform().ChangedSince(syncedChangeCount_)) {
            SyncCollider(*collider);
        }
    }
    syncedChangeCount_ = now;
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    const Pose pose = collider.ShapePose();
    // Scale is built into the shape, so a new scale needs a new shape, while position and rotation
    // only move the objects.
    const bool rebuild = collider.sizeChanged_ || pose.scale != collider.syncedPose_.scale;
    if (!rebuild && pose == collider.syncedPose_) {
        return;
    }
    // Stored before the rebuild, which takes its scale from here.
    collider.syncedPose_ = pose;
    triggers_->Moved(collider);
    if (rebuild) {
        RebuildShape(collider);
    }
    const btTransform placed = ToBullet(pose);
    collider.queryObject_->setWorldTransform(placed);
    queryWorld_->updateSingleAabb(collider.queryObject_.get());
    if (collider.staticObject_) {
        collider.staticObject_->setWorldTransform(placed);
        simulation_->updateSingleAabb(collider.staticObject_.get());
        WakeBodies();
    }
    if (collider.inCompound_) {
        // A collider carried along by its body keeps its offset; this matters when it moved
        // relative to the body.
        UpdateOffsetInBody(collider);
    }
}

void PhysicsWorld::RebuildShape(Collider& collider) {
    std::unique_ptr<btCollisionShape> shape = collider.CreateShape(collider.syncedPose_.scale);
    collider.sizeChanged_ = false;
    // Pair algorithms may hold on to the old shape; they are made again on the next step.
    collider.queryObject_->setCollisionShape(shape.get());
    queryBroadphase_->getOverlappingPairCache()->cleanProxyFromPairs(
        collider.queryObject_->getBroadphaseHandle(), queryDispatcher_.get());
    if (collider.staticObject_) {
        collider.staticObject_->setCollisionShape(shape.get());
        simulationBroadphase_->getOverlappingPairCache()->cleanProxyFromPairs(
            collider.staticObject_->getBroadphaseHandle(), simulationDispatcher_.get());
    }
    if (collider.inCompound_) {
        btCompoundShape& compound = *collider.body_->compound_;
        // Removal is by pointer, so it needs the old shape, which the collider still owns here.
        compound.removeChildShape(collider.shape_.get());
        compound.addChildShape(ToBullet(collider.offsetInBody_), shape.get());
    }
    // The old shape is destroyed here, once no object or compound points to it any more.
    collider.shape_ = std::move(shape);
    if (collider.inCompound_) {
        ApplySettings(*collider.body_);
    }
}

void PhysicsWorld::UpdateOffsetInBody(Collider& collider) {
    const Pose offset = RelativeTo(WorldPoseOf(collider.body_->transform()), collider.syncedPose_);
    if (offset == collider.offsetInBody_) {
        return;
    }
    collider.offsetInBody_ = offset;
    btCompoundShape& compound = *collider.body_->compound_;
    // Looked up by pointer each time, because Bullet moves the last child into the gap when one is
    // removed, so a stored index would go wrong.
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i) == collider.shape_.get()) {
            compound.updateChildTransform(i, ToBullet(offset));
            break;
        }
    }
}

void PhysicsWorld::PushBodyPoses() {
    for (Rigidbody* body : bodies_) {
        const Pose pose = WorldPoseOf(body->transform());
        // PullBodyPoses stores what it wrote, so a difference here means that something other than
        // the simulation moved the body.
        if (pose == body->syncedPose_) {
            continue;
        }
        body->syncedPose_ = pose;
        // A kinematic body gets the velocity of this move from Bullet; a dynamic one is teleported.
        body->body_->setWorldTransform(ToBullet(pose));
        // A kinematic body keeps its old interpolation transform: going from x = 1 to 1.1 in a
        // 0.02 s step then gives it 5 units a second, which it passes on to what it pushes. For a
        // dynamic body the gap is closed, so the jump adds no speed.
        if (!body->isKinematic_) {
            body->body_->setInterpolationWorldTransform(body->body_->getWorldTransform());
            body->body_->activate(true);
        }
    }
}

// Writes the simulated poses to the transforms of awake dynamic bodies. Kinematic ones are skipped
// because their transforms lead and Bullet follows.
void PhysicsWorld::PullBodyPoses() {
    for (Rigidbody* body : bodies_) {
        if (body->isKinematic_ || !body->body_->isActive()) {
            continue;  // a sleeping body has not moved
        }
        const btTransform& placed = body->body_->getWorldTransform();
        Transform& transform = body->transform();
        transform.SetPosition(ToGlm(placed.getOrigin()));
        transform.SetRotation(ToGlm(placed.getRotation()));
        // Read back from the transform instead of taken from Bullet, so that rounding on the way
        // through parents does not look like a move to the exact comparison in PushBodyPoses.
        body->syncedPose_ = WorldPoseOf(transform);
    }
}

}  // namespace rn
