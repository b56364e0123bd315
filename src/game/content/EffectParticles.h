#pragma once

#include <glm/glm.hpp>

#include "engine/render/ParticlePresets.h"

// The game's own particle effects, tuned from the engine's presets.
namespace EffectParticles {

// One ring of dust kicked out round the feet as the ninja lands; plays once each time it is played.
rn::ParticlePreset LandingDust();
// A bomb's fuse burning: short warm sparks.
rn::ParticlePreset FuseSparks();
// Sparks jumping over a live grid of `size` (x, z).
rn::ParticlePreset GridSparks(const glm::vec2& size);
// A picked-up gem: glints of its colour and gold thrown up and falling; plays once.
rn::ParticlePreset GemBurst();
// Coins popping out of a defeated guard, tumbling and falling; plays once.
rn::ParticlePreset CoinBurst();

}  // namespace EffectParticles
