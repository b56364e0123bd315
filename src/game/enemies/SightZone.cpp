/*
 * Matches the drawn ground zone to the sight collider's radius at each late update, and hides it
 * once the guard is defeated.
 */
#include "game/enemies/SightZone.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/GroundZone.h"
#include "game/enemies/EnemyController.h"

void SightZone::LateUpdate() {
    if (enemyController->Defeat) {
        zone->SetEnabled(false);
        return;
    }
    zone->SetRadius(sight->radius());
}
