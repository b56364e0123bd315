#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Pose.h"

class btCollisionDispatcher;
class btCollisionWorld;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace rn {

class Collider;
class Rigidbody;
class TriggerTracker;

// The physics of the running game, added to the engine with AddSystem. Two Bullet worlds: a
// query world that holds every enabled collider (ray casts, overlaps, triggers) and a simulation
// that holds the rigid bodies and the solid static colliders. Each fixed step brings both up to
// the transforms, steps the simulation, writes dynamic bodies back to their transforms, then
// sends the trigger enters and exits of the new overlaps.
class PhysicsWorld final : public EngineSystem {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld() override;

    void FixedStep(float step) override;

    static constexpr float kGravity = -9.81f;  // along y

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Physics;

    PhysicsWorld();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // Leaves without callbacks: for components torn down without being disabled (program exit).
    void Forget(Collider& collider);
    void TriggerChanged(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Forget(Rigidbody& body);
    void ApplySettings(Rigidbody& body);
    void WakeBodies();
    void MarkStale() { stale_ = true; }

    // Brings every collider to where its transform is now, if anything may have moved.
    void SyncColliders();
    void SyncCollider(Collider& collider);
    void RebuildShape(Collider& collider);
    void UpdateOffsetInBody(Collider& collider);
    void PushBodyPoses();
    void PullBodyPoses();

    // Which body a collider moves with, and the simulation objects that follow from it.
    Rigidbody* FindBody(const Collider& collider) const;
    void Attach(Collider& collider, Rigidbody* body);
    void Detach(Collider& collider);
    void RemoveFromWorld(Collider& collider);
    template <class T>
    static void RemoveFromRegistry(std::vector<T*>& registry, T& item);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btOverlapFilterCallback> triggerPairsOnly_;
    std::unique_ptr<btCollisionDispatcher> queryDispatcher_;
    std::unique_ptr<btDbvtBroadphase> queryBroadphase_;
    std::unique_ptr<btCollisionWorld> queryWorld_;
    std::unique_ptr<btCollisionDispatcher> simulationDispatcher_;
    std::unique_ptr<btDbvtBroadphase> simulationBroadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> simulation_;
    std::unique_ptr<TriggerTracker> triggers_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::uint64_t syncedChangeCount_ = 0;
    bool stale_ = true;
};

}  // namespace rn
