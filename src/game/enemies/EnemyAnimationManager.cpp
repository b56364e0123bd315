/*
 * Passes movement and shock states to the animator as parameters; a death first stops the electric
 * buzz and clears the shock state, then fires its trigger.
 */
#include "game/enemies/EnemyAnimationManager.h"

#include "engine/anim/Animator.h"
#include "game/enemies/EnemySoundManager.h"

void EnemyAnimationManager::EnemyRun(bool b) {
    animator->SetBool("run", b);
}

void EnemyAnimationManager::EnemyWalk(bool b) {
    animator->SetBool("walk", b);
}

void EnemyAnimationManager::EnemyDie() {
    enemySound->EnemyElectrocuted(false);
    animator->SetBool("shock", false);
    animator->SetTrigger("die");
}

void EnemyAnimationManager::EnemyShock(bool isShocking) {
    enemySound->EnemyElectrocuted(true);
    animator->SetBool("shock", isShocking);
}
