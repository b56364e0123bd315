#include "game/enemies/EnemyController.h"

#include "game/frame/EventSender.h"

void EnemyController::Start() {
    EventSender::enemyInit.Raise(true);
}

void EnemyController::EnemyDefeat(glm::vec3, float, AbilityTipe) {
    if (Defeat) {
        return;
    }
    Defeat = true;
    EventSender::enemyInit.Raise(false);
    EventSender::shakeCamera.Raise();
}
