#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class Animator;
}
class EnemySoundManager;

// Drives the guard's animator through its parameters "run", "walk", "shock" and the trigger "die".
class EnemyAnimationManager : public rn::Component {
public:
    rn::Ref<rn::Animator> animator;
    rn::Ref<EnemySoundManager> enemySound;

    void EnemyRun(bool b);
    void EnemyWalk(bool b);
    // Silences a buzz in progress and plays the death.
    void EnemyDie();
    void EnemyShock(bool isShocking);
};
