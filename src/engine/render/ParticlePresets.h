#pragma once

#include <memory>

#include "engine/render/ParticleSettings.h"

namespace rn {

class Material;

// Settings and a material (none: the soft default dot) for a particle system.
struct ParticlePreset {
    ParticleSettings settings;
    std::shared_ptr<Material> material;
};

// The game's particle looks.
namespace ParticlePresets {

// Dust kicked up around the feet while running; looping, started and stopped by the game.
ParticlePreset Dust();
// A lasting cloud of grey smoke a few units across; looping.
ParticlePreset SmokeCloud();
// One small white puff.
ParticlePreset Puff();
// Coloured paper squares shot up, spinning and falling.
ParticlePreset Confetti();
// One burst of fire that darkens into smoke.
ParticlePreset Explosion();
// Short bright blue-white streaks, looping while the power runs.
ParticlePreset ElectricSparks();

}  // namespace ParticlePresets
}  // namespace rn
