/*
 * Switches the ninja's rigidbody between falling under physics and standing still as a kinematic
 * body. Enabling it starts the fall, the first touch of a Ground-tagged object lands it, and
 * losing the last such touch lets it fall again, so the enter and exit callbacks share one contact
 * count. Landing also starts a crouch, announced with true and ended with false by the timer in
 * Update or by disabling.
 */
#include "game/player/GroundDetector.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/frame/EventSender.h"
#include "game/frame/GameLayers.h"

namespace {

constexpr glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void GroundDetector::OnEnable() {
    SetKinematic(false);  // falls from where it was dropped
    const glm::vec3 here = transform().position();
    if (rn::GameObject* shown = puff.Get()) {
        shown->transform().SetPosition(here);
        shown->SetActive(true);
        if (auto* effect = shown->GetComponentInChildren<rn::ParticleSystem>()) {
            effect->Play();
        }
    } else if (puffTemplate) {
        puff = rn::Instantiate(puffTemplate, here, kNoRotation);
    }
}

void GroundDetector::Start() {
    if (rn::ParticleSystem* dust = particle.Get()) {
        dust->Stop();
    }
}

// Taken off the field: nothing is told about the ground it leaves, so it forgets it and lands
// afresh wherever it is placed again.
void GroundDetector::OnDisable() {
    SetKinematic(true);
    isGrounded = false;
    groundContacts_ = 0;
    EndCrouch();
}

void GroundDetector::Update() {
    if (crouchLeft_ <= 0.0f) {
        return;
    }
    // With 0.25 s to go and frames of 0.1 s this runs 0.15, 0.05, -0.05: the third frame raises
    // the event, and the check at the top keeps later frames quiet.
    crouchLeft_ -= rn::Time::deltaTime;
    if (crouchLeft_ <= 0.0f) {
        EventSender::receiveDustAnim.Raise(false);
    }
}

void GroundDetector::OnDestroy() {
    if (rn::GameObject* shown = puff.Get()) {
        rn::Destroy(shown);
    }
    puff.Reset();
}

void GroundDetector::EndCrouch() {
    // Raises the event only while a crouch is running, so disabling a ninja that has already stood
    // up sends nothing.
    if (crouchLeft_ > 0.0f) {
        crouchLeft_ = 0.0f;
        EventSender::receiveDustAnim.Raise(false);
    }
}

void GroundDetector::OnTriggerEnter(rn::Collider& other) {
    if (!other.gameObject().CompareTag(Tag::Ground)) {
        return;
    }
    groundContacts_ += 1;
    if (!isGrounded) {
        Land();
    }
}

void GroundDetector::Land() {
    rn::Collider* body = col.Get();
    if (body) {
        body->SetEnabled(false);
    }
    // Set before the collider comes back on: an enter reported from then on only adds to the count
    // and does not land the ninja twice.
    isGrounded = true;
    SetKinematic(true);  // stays where it landed; only the dash moves it
    if (rn::ParticleSystem* dust = particle.Get()) {
        dust->Play();
    }
    crouchLeft_ = landingCrouch;
    EventSender::receiveDustAnim.Raise(true);
    if (body) {
        body->SetEnabled(true);
    }
    if (rn::GameObject* shown = puff.Get()) {
        shown->SetActive(false);
    }
}

void GroundDetector::OnTriggerExit(rn::Collider& other) {
    if (!other.gameObject().CompareTag(Tag::Ground)) {
        return;
    }
    // Touching two pieces gives 2, and leaving one gives 1, so the ninja stays put. The floor at
    // zero matters after OnDisable has reset the count: a late exit must not push it below zero
    // and spoil the next landing.
    groundContacts_ = std::max(0, groundContacts_ - 1);
    // Stepping from one ground piece onto the next is not leaving the ground.
    if (!isGrounded || groundContacts_ > 0) {
        return;
    }
    isGrounded = false;
    SetKinematic(false);
    if (rn::ParticleSystem* dust = particle.Get()) {
        dust->Stop();
    }
}

void GroundDetector::SetKinematic(bool kinematic) {
    if (rn::Rigidbody* body = rb.Get()) {
        body->SetKinematic(kinematic);
    }
}
