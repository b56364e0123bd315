#pragma once

#include <memory>

namespace rn {

class Material;

// Shared materials that renderers without one of their own draw with.
namespace DefaultMaterials {

// "Standard", white: meshes.
const std::shared_ptr<Material>& Standard();
// "Sprites/Default", white, no texture: lines and sprites.
const std::shared_ptr<Material>& Sprite();
// "Sprites/Default" with a soft round dot: particles.
const std::shared_ptr<Material>& Particle();
// "Particles/Additive" with the same dot: glows and sparks.
const std::shared_ptr<Material>& AdditiveParticle();

}  // namespace DefaultMaterials
}  // namespace rn
