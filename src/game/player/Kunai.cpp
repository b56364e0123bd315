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
    direction = rn::Normalize(target - transform().position());
    // The length of a unit vector: the same flight time whatever the distance.
    const float duration = glm::length(direction) / moveSpeed;
    flight_ = rn::Tweens::Move(transform(), target, duration)
                  .SetEase(rn::Ease::InQuart)
                  .OnUpdate([this] { LookAhead(); })
                  .OnComplete([this] { EndFlight(); });
}

void Kunai::LookAhead() {
    rn::RaycastHit hit;
    if (!rn::Physics::Raycast(rn::Ray(transform().position(), direction), hit, kLookAhead)) {
        return;
    }
    // Each reaction stands on its own: one object may be a guard and a trap at once.
    rn::GameObject& met = hit.collider->gameObject();
    if (auto* guard = met.GetComponent<EnemyController>()) {
        guard->EnemyDefeat(glm::vec3(0.0f), 0.0f, AbilityTipe::Knife);
        rn::Log("Hit enemy: " + met.name());
        flight_.Kill();
        EndFlight();
    }
    if (auto* electricTrap = met.GetComponent<ElectricTrap>()) {
        electricTrap->Activate();
        flight_.Kill();
        EndFlight();
    }
    if (auto* trap = met.GetComponent<Trap>()) {
        trap->ActivateTrap();
        flight_.Kill();
        EndFlight();
    }
}

void Kunai::EndFlight() {
    EventSender::kunaiThrown.Raise(false);
    rn::Destroy(&gameObject());
}
