#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Pose.h"

class btCompoundShape;
class btRigidBody;

namespace rn {

class Collider;

enum class ForceMode {
    Force,    // newtons, spread over the next fixed step
    Impulse,  // newton-seconds, changes the velocity at once
};

// Axes a body may not move along or turn about (values as the usual engine flags).
namespace RigidbodyConstraints {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t FreezePositionX = 1u << 1;
constexpr std::uint32_t FreezePositionY = 1u << 2;
constexpr std::uint32_t FreezePositionZ = 1u << 3;
constexpr std::uint32_t FreezeRotationX = 1u << 4;
constexpr std::uint32_t FreezeRotationY = 1u << 5;
constexpr std::uint32_t FreezeRotationZ = 1u << 6;
constexpr std::uint32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr std::uint32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
}  // namespace RigidbodyConstraints

// Makes its object (and the colliders on it and below it) move under physics. A dynamic body
// falls, takes forces and writes its pose to the transform after each fixed step; a kinematic
// one follows its transform instead (tweens and code move it) and pushes dynamic bodies aside.
// Velocity and forces act only while the body is enabled and active.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    // Switching in either direction starts the body at rest.
    void SetKinematic(bool kinematic);
    std::uint32_t constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t constraints);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Kinematic bodies ignore forces.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    std::uint32_t constraints_ = RigidbodyConstraints::None;

    // Kept by the physics world while the body is registered with it.
    bool registered_ = false;
    std::size_t registryIndex_ = 0;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> colliders_;  // every registered collider that moves with this body
    Pose syncedPose_;                   // the transform's pose as the body last saw or wrote it
};

}  // namespace rn
