/*
 * Turns trigger contacts into shoves and defeats. A pusher that enters drives the body straight
 * away from itself, and a guard that enters while the body moves faster than kStrikeSpeed is
 * defeated. Speed counts as zero without a rigid body, so such a barrel neither moves nor strikes.
 */
#include "game/enemies/Barrel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/Ipusher.h"

namespace {

constexpr float kSamePlace = 0.00001f;

}  // namespace

void Barrel::OnTriggerEnter(rn::Collider& other) {
    const rn::GameObject& entering = other.gameObject();
    if (entering.GetComponent<Ipusher>() && rb) {
        Push(entering.transform().position());
    }
    if (entering.GetComponent<IStrikeable>() && Speed() > kStrikeSpeed) {
        if (auto* enemy = entering.GetComponent<EnemyController>()) {
            enemy->EnemyDefeat(glm::vec3(0.0f), 0.0f, AbilityTipe::Knife);
        }
    }
}

void Barrel::Push(const glm::vec3& from) {
    const glm::vec3 away = transform().position() - from;
    // A pusher exactly at the barrel's centre gives a zero vector, which has no direction to
    // normalize; the shove is skipped then, but the sound still plays.
    if (glm::length(away) > kSamePlace) {
        rb->AddForce(glm::normalize(away) * kPushImpulse, rn::ForceMode::Impulse);
    }
    if (audioSource) {
        audioSource->Play();
    }
}

float Barrel::Speed() const {
    return rb ? glm::length(rb->velocity()) : 0.0f;
}
