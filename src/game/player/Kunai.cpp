#include "game/player/Kunai.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemies/ElectricTrap.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/Trap.h"
#include "game/frame/EventSender.h"

void Kunai::MoveKunai(glm::vec3 target) {
    lastPosition_ = transform().position();
    direction = rn::Normalize(target - lastPosition_);
    // The length of a unit vector: the same flight time whatever the distance.
    const float duration = glm::length(direction) / moveSpeed;
    flight_ = rn::Tweens::Move(transform(), target, duration)
                  .SetEase(rn::Ease::InQuart)
                  .OnUpdate([this] { LookAhead(); })
                  .OnComplete([this] { EndFlight(); });
}

// The flight speeds up toward its end, so one step can be longer than the look ahead, and it
// comes to rest on the surface it was aimed at, which a ray starting there does not see: the
// stretch just flown is looked along too. Sight volumes and other triggers that do not react
// are looked through; anything solid ends the look.
void Kunai::LookAhead() {
    const glm::vec3 from = lastPosition_;
    lastPosition_ = transform().position();
    const float length = glm::distance(from, lastPosition_) + kLookAhead;
    rn::Physics::RaycastAll(rn::Ray(from, direction), hits_, length);
    for (const rn::RaycastHit& hit : hits_) {
        if (React(hit.collider->gameObject()) || !hit.collider->isTrigger()) {
            return;
        }
    }
}

bool Kunai::React(rn::GameObject& met) {
    bool reacted = false;
    if (auto* guard = met.GetComponent<EnemyController>()) {
        guard->EnemyDefeat(glm::vec3(0.0f), 0.0f, AbilityTipe::Knife);
        rn::Log("Hit enemy: " + met.name());
        flight_.Kill();
        EndFlight();
        reacted = true;
    }
    if (auto* electricTrap = met.GetComponent<ElectricTrap>()) {
        electricTrap->Activate();
        flight_.Kill();
        EndFlight();
        reacted = true;
    }
    if (auto* trap = met.GetComponent<Trap>()) {
        trap->ActivateTrap();
        flight_.Kill();
        EndFlight();
        reacted = true;
    }
    return reacted;
}

void Kunai::EndFlight() {
    EventSender::kunaiThrown.Raise(false);
    rn::Destroy(&gameObject());
}
