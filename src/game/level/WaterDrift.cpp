/*
 * Takes the piece's own material once on waking, then writes its repeat count and a moving offset
 * to it every frame. Without a mesh renderer there is no material and Update returns at once.
 */
#include "game/level/WaterDrift.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void WaterDrift::Awake() {
    if (auto* renderer = GetComponent<rn::MeshRenderer>()) {
        material_ = renderer->materialInstance();
        const glm::vec3 size = transform().localScale();
        // A piece scaled 40 by 20 with a tileSize of 4 repeats the picture 10 by 5 times.
        tiling_ = glm::vec2(size.x, size.z) / tileSize;
    }
}

void WaterDrift::Update() {
    if (!material_) {
        return;
    }
    const float t = static_cast<float>(rn::Time::time);
    const float sway = swell * std::sin(glm::two_pi<float>() * t / swellPeriod);
    // Kept within one tile, so the offset never grows past what a float holds finely.
    const glm::vec2 offset = glm::fract(speed * t + glm::vec2(sway, -sway));
    material_->SetVector("_Tiling", {tiling_.x, tiling_.y, offset.x, offset.y});
}
