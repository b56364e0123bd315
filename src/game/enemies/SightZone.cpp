#include "game/enemies/SightZone.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyController.h"

void SightZone::LateUpdate() {
    if (enemyController->Defeat) {
        zone->SetEnabled(false);
        return;
    }
    zone->SetSize(glm::vec2(2.0f * sight->radius()));
}
