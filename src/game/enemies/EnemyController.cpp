/*
 * Takes a guard from its start to its defeat and announces both through enemyInit, true on start
 * and false on defeat. EnemyDefeat does what all defeats share, then branches on the ability: a
 * knife plays the death animation, an attack swaps the guard for a broken body and destroys it.
 */
#include "game/enemies/EnemyController.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyAnimationManager.h"
#include "game/frame/EventSender.h"

void EnemyController::Start() {
    Defeat = false;
    EventSender::enemyInit.Raise(true);
}

void EnemyController::EnemyDefeat(glm::vec3 contactDir, float force, AbilityTipe ability) {
    if (Defeat) {
        return;
    }
    // Set before any event goes out, so a handler that calls back in finds the guard already
    // defeated and enemyInit(false) is raised once.
    Defeat = true;
    abilityTipe = ability;
    rn::Instantiate(spirit, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EventSender::enemyInit.Raise(false);
    EventSender::shakeCamera.Raise();
    switch (ability) {
        case AbilityTipe::Knife:
            animationManager->EnemyDie();
            break;
        case AbilityTipe::Attack:
            // The pieces are placed at this guard's position, so they are made before the guard is
            // destroyed.
            BreakApart(contactDir, force);
            DestroyEnemy();
            break;
        case AbilityTipe::SmokeBomb:
            break;
    }
}

void EnemyController::BreakApart(glm::vec3 contactDir, float force) {
    if (body.empty()) {
        rn::LogError("guard \"" + gameObject().name() + "\" has no broken body to fall apart into");
        return;
    }
    const int variant = rn::Random::Range(0, static_cast<int>(body.size()) - 1);
    rn::GameObject* broken =
        rn::Instantiate(body[variant], transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!broken) {
        return;
    }
    const glm::vec3 impulse = rn::Normalize(contactDir) * force;
    for (rn::Rigidbody* part : broken->GetComponentsInChildren<rn::Rigidbody>()) {
        part->AddForce(impulse, rn::ForceMode::Impulse);
    }
}

void EnemyController::DestroyEnemy() {
    EventSender::playerDetected.Raise(false);
    // EnemyDefeat stored the ability. After a knife defeat only the detection signal is lowered
    // and the body stays.
    if (abilityTipe == AbilityTipe::Attack) {
        rn::Destroy(&gameObject());
    }
}
