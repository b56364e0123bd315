#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace rn {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace rn

// Lets the placed ninja fall onto the field and holds it where it lands: kinematic while it stands
// on ground, falling again once it has left every ground piece.
class GroundDetector : public rn::Component {
public:
    // Set with the ninja's template.
    rn::Ref<rn::Rigidbody> rb;
    rn::Ref<rn::Collider> col;
    rn::Ref<rn::ParticleSystem> particle;  // landing dust
    rn::Template puffTemplate;             // shown where the ninja is placed
    float landingCrouch = 0.25f;           // seconds the ninja stays crouched after landing

    rn::Ref<rn::GameObject> puff;  // made once, then reused
    bool isGrounded = false;

    void OnTriggerEnter(rn::Collider& other) override;
    void OnTriggerExit(rn::Collider& other) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    // The puff is an object of its own in the scene; it goes with the ninja.
    void OnDestroy() override;

private:
    void SetKinematic(bool kinematic);
    void Land();

    void EndCrouch();

    int groundContacts_ = 0;   // ground pieces the ninja's triggers touch
    float crouchLeft_ = 0.0f;  // seconds until the landing crouch ends; 0 when not crouching
};
