/*
 * Flattens the direction to the target onto the ground plane and turns the transform along it,
 * skipping directions too short to use.
 */
#include "game/enemies/FaceTowards.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

void FaceTowards(rn::Transform& transform, const glm::vec3& target) {
    glm::vec3 direction = target - transform.position();
    direction.y = 0.0f;
    if (glm::length(direction) <= rn::kNormalizeEpsilon) {
        return;
    }
    transform.SetRotation(rn::LookRotation(direction));
}
