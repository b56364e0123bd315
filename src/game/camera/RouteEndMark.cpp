/*
 * Decides afresh each frame whether the ring shows, where it lies and what colour it has, all read
 * from the player and its aim line. The work is done in LateUpdate, after the frame's ordinary
 * updates.
 */
#include "game/camera/RouteEndMark.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerController.h"

namespace {

// Just over the ground and over the blob shadows.
constexpr float kLift = 0.03f;

// Gives no point for a dash without hit points or for the smoke bomb, and the caller then hides
// the ring.
std::optional<glm::vec3> AimedEnd(const PlayerController& player) {
    switch (player.currentAbility) {
        case AbilityTipe::Attack:
            if (!player.hitPoints.empty()) {
                return player.hitPoints.back();
            }
            break;
        case AbilityTipe::Knife:
            return player.kunaiTarget;
        case AbilityTipe::SmokeBomb:
            break;
    }
    return std::nullopt;
}

}  // namespace

void RouteEndMark::LateUpdate() {
    rn::SpriteRenderer* ring = mark.Get();
    const PlayerController* aiming = player.Get();
    if (!ring) {
        return;
    }
    const rn::LineRenderer* line = aiming ? aiming->lineRenderer.Get() : nullptr;
    const std::optional<glm::vec3> end =
        line && line->enabled() && !aiming->isMoving ? AimedEnd(*aiming) : std::nullopt;
    ring->SetEnabled(end.has_value());
    if (!end) {
        return;
    }
    // Only x and z come from the aimed end; the height is the player's own, so an end point above
    // the ground still marks the ground.
    const float ground = aiming->transform().position().y;
    ring->transform().SetPosition({end->x, ground + kLift, end->z});
    // White stands in when the line has no material.
    ring->SetColor(line->sharedMaterial() ? line->sharedMaterial()->color() : glm::vec4(1.0f));
}
