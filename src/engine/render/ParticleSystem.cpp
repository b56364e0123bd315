/*
 * Ties a particle simulation to a scene object and draws it. Update steps the simulation by scaled
 * frame time at the object's current pose, and Collect turns each living particle into one quad
 * built for the camera of the draw list. Particle positions may be in world space or in the
 * emitter's space, so bounds and Collect apply the object's matrix only for local simulation.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace rn {

ParticleSystem::ParticleSystem(const ParticlePreset& preset) : simulation_(preset.settings) {
    // Without a preset material the slots stay empty, and drawing falls back to DefaultMaterial.
    if (preset.material) {
        SetSharedMaterial(preset.material);
    }
}

void ParticleSystem::OnEnable() {
    RegisteredComponent::OnEnable();
    if (settings().playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    RegisteredComponent::OnDisable();
    // Clearing here means a later enable starts without leftovers from before the pause.
    Stop(true);
}

void ParticleSystem::Update() {
    simulation_.Step(Time::deltaTime, transform().localToWorldMatrix());
}

void ParticleSystem::Emit(int count) {
    simulation_.Emit(count, transform().localToWorldMatrix());
}

Aabb ParticleSystem::bounds() const {
    const auto& particles = simulation_.particles();
    // With no particles the loop below would leave the box at its inverted starting limits, so a
    // box of zero size at the object stands in.
    if (particles.empty()) {
        return {transform().position(), glm::vec3(0.0f)};
    }
    const bool local = settings().space == SimulationSpace::Local;
    const glm::mat4 pose = transform().localToWorldMatrix();
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    float largest = 0.0f;
    for (const Particle& particle : particles) {
        const glm::vec3 p = local ? glm::vec3(pose * glm::vec4(particle.position, 1.0f)) : particle.position;
        low = glm::min(low, p);
        high = glm::max(high, p);
        largest = std::max(largest, simulation_.SizeOf(particle));
    }
    return Aabb::FromMinMax(low - largest * 0.5f, high + largest * 0.5f);
}

void ParticleSystem::Collect(DrawList& draws) const {
    const auto& particles = simulation_.particles();
    if (particles.empty()) {
        return;
    }
    const Material& material = FirstMaterialOrDefault();
    const ParticleSettings& look = settings();
    const bool local = look.space == SimulationSpace::Local;
    const glm::mat4 pose = transform().localToWorldMatrix();
    const glm::vec3 cameraPosition = draws.view().position;
    // All particles share one draw placed at the object's position, not one each at its own; their
    // quads go in by vector order.
    UnlitGeometry& geometry =
        draws.AddUnlit(material, material.mainTexture().get(), transform().position(), sortingOrder());
    for (const Particle& particle : particles) {
        glm::vec3 position = particle.position, velocity = particle.velocity;
        if (local) {
            position = glm::vec3(pose * glm::vec4(position, 1.0f));
            // The 3x3 part drops the translation, so a velocity is turned and scaled but not
            // shifted.
            velocity = glm::mat3(pose) * velocity;
        }
        const float half = simulation_.SizeOf(particle) * 0.5f;
        const float angle = glm::radians(particle.rotation);
        const float c = std::cos(angle), s = std::sin(angle);
        glm::vec3 right(0.0f), up(0.0f);
        switch (look.renderMode) {
            case ParticleRenderMode::Billboard:
                // Both vectors are half extents, turned together in the camera's plane: at 90
                // degrees right becomes the camera's up and up becomes minus the camera's right.
                right = (draws.cameraRight() * c + draws.cameraUp() * s) * half;
                up = (draws.cameraUp() * c - draws.cameraRight() * s) * half;
                break;
            case ParticleRenderMode::Stretched: {
                const float speed = glm::length(velocity);
                // A particle at rest has no direction of flight, and dividing by its speed would
                // fail, so it points along the camera's up.
                const glm::vec3 along = speed > kNormalizeEpsilon ? velocity / speed : draws.cameraUp();
                glm::vec3 side = Normalize(glm::cross(along, cameraPosition - position));
                // The cross product vanishes when the particle flies straight towards or away from
                // the camera; without a substitute the quad would have no width.
                if (side == glm::vec3(0.0f)) {
                    side = draws.cameraRight();
                }
                right = side * half;
                // The stretch is shared between both ends: size 0.2, speed 10 and stretch 0.1 give
                // 0.1 + 0.5 = 0.6, a quad 1.2 long and 0.2 wide. The particle's rotation plays no
                // part in this mode.
                up = along * (half + speed * look.stretch * 0.5f);
                break;
            }
            case ParticleRenderMode::Horizontal:
                // Lies flat in the world's x-z plane whatever the camera does; at angle 0 right is
                // +x and up is +z.
                right = glm::vec3(c, 0.0f, -s) * half;
                up = glm::vec3(s, 0.0f, c) * half;
                break;
        }
        geometry.AddQuad(position, right, up, simulation_.ColorOf(particle));
    }
}

const std::shared_ptr<Material>& ParticleSystem::DefaultMaterial() const {
    return DefaultMaterials::Particle();
}

}  // namespace rn
