/*
 * Builds the fallback materials on first use and returns the same shared instance from then on.
 * Since callers share it, changing a returned material changes it for everything else drawn with
 * it.
 */
#include "engine/render/DefaultMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/TextureBuilder.h"

namespace rn::DefaultMaterials {
namespace {

constexpr int kParticleTextureSize = 64;

std::shared_ptr<Material> MakeDotMaterial(const char* shader, const char* name) {
    auto made = std::make_shared<Material>(Shader::Find(shader), name);
    made->SetMainTexture(TextureBuilder::SoftCircle(kParticleTextureSize, 0.0f));
    return made;
}

}  // namespace

const std::shared_ptr<Material>& Standard() {
    // A function-local static is initialised once, even with concurrent first calls, and delays
    // the shader lookup until a caller needs this material.
    static const auto material = std::make_shared<Material>(Shader::Find("Standard"), "Default-Material");
    return material;
}

const std::shared_ptr<Material>& Sprite() {
    static const auto material =
        std::make_shared<Material>(Shader::Find("Sprites/Default"), "Sprites-Default");
    return material;
}

const std::shared_ptr<Material>& Particle() {
    static const auto material = MakeDotMaterial("Sprites/Default", "Particles-Default");
    return material;
}

const std::shared_ptr<Material>& AdditiveParticle() {
    static const auto material = MakeDotMaterial("Particles/Additive", "Particles-Additive");
    return material;
}

}  // namespace rn::DefaultMaterials
