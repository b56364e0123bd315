#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/IStrikeable.h"

// A barrel that rolls away from the ninja or the kunai that touches it and defeats a guard it
// rolls into.
class Barrel : public rn::Component, public IStrikeable {
public:
    static constexpr float kPushImpulse = 50.0f;
    static constexpr float kStrikeSpeed = 0.1f;

    rn::Ref<rn::Rigidbody> rb;
    rn::Ref<rn::AudioSource> audioSource;

    void OnTriggerEnter(rn::Collider& other) override;

private:
    void Push(const glm::vec3& from);
    float Speed() const;
};
