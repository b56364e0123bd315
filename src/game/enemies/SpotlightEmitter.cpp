/*
 * Casts a ray along the lamp's own down axis; on a miss the light circle stays where it was.
 */
#include "game/enemies/SpotlightEmitter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

void SpotlightEmitter::OnEnable() {
    ray = rn::Ray(transform().position(), -transform().up());
    rn::RaycastHit hit;
    if (rn::Physics::Raycast(ray, hit, rn::Physics::kNoLimit, groundLayer) && lightCircle) {
        lightCircle->transform().SetPosition(hit.point);
    }
}
