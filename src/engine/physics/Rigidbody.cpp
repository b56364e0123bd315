/*
 * Holds the settings of a body and hands changes to Bullet through PhysicsWorld. Mass, gravity,
 * kinematic state and constraints are stored even while the body is not registered, and Register
 * applies them later. Velocity and forces live in the Bullet body alone, so they are dropped while
 * there is none.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsWorld.h"

namespace rn {

Rigidbody::Rigidbody() = default;

// Unregister clears the flag, so it is still set only if OnDisable did not run.
Rigidbody::~Rigidbody() {
    if (registered_) {
        PhysicsWorld::Get().Forget(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too.
    if (!(mass > 0.0f)) {
        LogWarning("rigid body of " + gameObject().name() + ": mass " + std::to_string(mass) +
                   " is not positive; kept " + std::to_string(mass_));
        return;
    }
    mass_ = mass;
    if (registered_) {
        PhysicsWorld::Get().ApplySettings(*this);
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (registered_) {
        PhysicsWorld::Get().ApplySettings(*this);
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) {
        return;
    }
    isKinematic_ = kinematic;
    if (registered_) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        PhysicsWorld::Get().ApplySettings(*this);
    }
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    constraints_ = constraints;
    if (registered_) {
        PhysicsWorld::Get().ApplySettings(*this);
    }
}

glm::vec3 Rigidbody::velocity() const {
    return body_ ? ToGlm(body_->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (body_ && !isKinematic_) {
        // The factor is 0 on frozen axes: with y frozen, (1, 2, 3) becomes (1, 0, 3).
        body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
        body_->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!body_ || isKinematic_) {
        return;
    }
    // Bullet does not move a sleeping body, whatever force is put on it.
    body_->activate(true);
    if (mode == ForceMode::Impulse) {
        body_->applyCentralImpulse(ToBullet(force));
    } else {
        body_->applyCentralForce(ToBullet(force));
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Unregister(*this);
}

}  // namespace rn
