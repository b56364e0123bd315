/*
 * Turns a guard's body entering this trigger into a blow: OnTriggerEnter filters by tag and
 * component, and Strike plays the feedback before defeating him.
 */
#include "game/player/AttackManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/GameLayers.h"

void AttackManager::OnTriggerEnter(rn::Collider& other) {
    if (!other.gameObject().CompareTag(Tag::Enemy)) {
        return;
    }
    if (auto* guard = other.gameObject().GetComponent<EnemyController>()) {
        Strike(*guard, other);
    }
}

void AttackManager::Strike(EnemyController& guard, const rn::Collider& guardBody) {
    // Tested here and not in OnTriggerEnter, because the dash calls Strike directly.
    if (GlobalGameBools::gameIsOver || guard.Defeat) {
        return;
    }
    EventSender::receiveAttackAnim.Raise();
    EventSender::receiveUISound.Raise(SoundTipe::SwordSound);
    EventSender::receiveUISound.Raise(SoundTipe::PlayerEndAttack);
    const glm::vec3 from = transform().position();
    // The direction is not normalised: its length is the gap to the body's closest point.
    guard.EnemyDefeat(guardBody.ClosestPoint(from) - from, force, AbilityTipe::Attack);
}
