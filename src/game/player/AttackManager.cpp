/*
 * Strikes down a live guard on contact: the attack animation and sounds are raised first, then the
 * guard's own controller is given the hit.
 */
#include "game/player/AttackManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/scenes/GameLayers.h"

void AttackManager::OnTriggerEnter(rn::Collider& other) {
    if (!other.gameObject().CompareTag(Tag::Enemy) || GlobalGameBools::gameIsOver) {
        return;
    }
    auto* guard = other.gameObject().GetComponent<EnemyController>();
    if (!guard || guard->Defeat) {
        return;
    }
    EventSender::receiveAttackAnim.Raise();
    EventSender::receiveUISound.Raise(SoundTipe::SwordSound);
    EventSender::receiveUISound.Raise(SoundTipe::PlayerEndAttack);
    const glm::vec3 from = transform().position();
    // The vector runs from this object to the closest point of the guard's collider; its length is
    // that gap, not 1.
    guard->EnemyDefeat(other.ClosestPoint(from) - from, force, AbilityTipe::Attack);
}
