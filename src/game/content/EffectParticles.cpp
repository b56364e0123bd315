/*
 * Builds each effect by taking an engine preset by value and overriding some of its settings;
 * whatever is not set here keeps the preset's value, so a change to a preset carries through. The
 * callers get their own preset to play, though the coin material is shared between calls.
 */
#include "game/content/EffectParticles.h"

#include <algorithm>
#include <memory>

#include "engine/render/DefaultMaterials.h"
#include "engine/render/Material.h"
#include "game/content/EffectArt.h"
#include "game/frame/Palette.h"

namespace EffectParticles {

// With no steady rate, the burst at time 0 is the only emission, and maxParticles matches its 18
// so that none are cut off.
rn::ParticlePreset LandingDust() {
    rn::ParticlePreset dust = rn::ParticlePresets::Dust();
    rn::ParticleSettings& s = dust.settings;
    s.looping = false;
    s.duration = 0.3f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 18}};
    s.startSpeed = {1.6f, 2.6f};
    s.startSize = {0.2f, 0.35f};
    s.endSize = 2.4f;
    s.startLifetime = {0.45f, 0.7f};
    s.drag = 4.0f;
    s.shapeRadius = 0.3f;
    s.maxParticles = 18;
    return dust;
}

rn::ParticlePreset FuseSparks() {
    rn::ParticlePreset sparks = rn::ParticlePresets::ElectricSparks();
    sparks.settings.startColors = {Palette::Rgb(255, 220, 90), Palette::Rgb(255, 150, 40),
                                   Palette::Rgb(255, 255, 200)};
    sparks.settings.startSpeed = {1.0f, 2.5f};
    sparks.settings.rateOverTime = 25.0f;
    return sparks;
}

// The rate grows with the area within limits: a 2 by 3 grid gets 72 sparks a second, a 1 by 1 is
// raised to 20 and a 4 by 4 is held at 80. The particle cap equals one second of emission. The
// radius follows the shorter side, so the sparks stay within a narrow grid.
rn::ParticlePreset GridSparks(const glm::vec2& size) {
    rn::ParticlePreset sparks = rn::ParticlePresets::ElectricSparks();
    sparks.settings.shapeRadius = 0.4f * std::min(size.x, size.y);
    sparks.settings.rateOverTime = std::clamp(12.0f * size.x * size.y, 20.0f, 80.0f);
    sparks.settings.maxParticles = static_cast<int>(sparks.settings.rateOverTime);
    return sparks;
}

rn::ParticlePreset GemBurst() {
    rn::ParticlePreset burst = rn::ParticlePresets::Confetti();
    rn::ParticleSettings& s = burst.settings;
    s.duration = 1.0f;
    s.startLifetime = {0.6f, 1.0f};
    s.startSpeed = {3.0f, 5.0f};
    s.startSize = {0.1f, 0.18f};
    s.startColors = {Palette::kGem, Palette::kGoldPaint, glm::vec4(1.0f)};
    s.bursts = {{0.0f, 30}};
    s.coneAngle = 50.0f;
    s.gravity = 0.6f;
    // Keep this at least as large as the burst's count, or part of the burst is lost.
    s.maxParticles = 30;
    burst.material = rn::DefaultMaterials::AdditiveParticle();
    return burst;
}

rn::ParticlePreset CoinBurst() {
    // Made once, on the first call, as a copy of the default sprite material, so that setting the
    // coin texture leaves the default one unchanged.
    static const std::shared_ptr<rn::Material> coins = [] {
        auto made = std::make_shared<rn::Material>(*rn::DefaultMaterials::Sprite());
        made->SetName("coin particles");
        made->SetMainTexture(EffectArt::Coin());
        return made;
    }();
    rn::ParticlePreset burst = rn::ParticlePresets::Confetti();
    rn::ParticleSettings& s = burst.settings;
    s.duration = 1.0f;
    s.startLifetime = {0.9f, 1.3f};
    s.startSpeed = {3.5f, 5.5f};
    s.startSize = {0.22f, 0.3f};
    s.angularVelocity = {-180.0f, 180.0f};
    s.startColors = {glm::vec4(1.0f)};
    s.endColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.2f);
    s.bursts = {{0.0f, 10}};
    s.coneAngle = 30.0f;
    s.gravity = 0.9f;
    s.drag = 0.3f;
    s.maxParticles = 10;
    // Takes only the settings from the confetti preset and pairs them with the coin material in
    // place of its own.
    return {s, coins};
}

}  // namespace EffectParticles
