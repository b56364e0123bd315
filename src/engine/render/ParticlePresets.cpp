/*
 * Fills in settings for the game's particle effects and pairs each with a material. Every function
 * starts from the ParticleSettings defaults and overrides only what differs, so a changed default
 * reaches every preset that leaves that field alone. Continuous effects use rateOverTime, while
 * one-shot effects set it to 0 and rely on a single burst at time 0.
 */
#include "engine/render/ParticlePresets.h"

#include "engine/render/DefaultMaterials.h"

namespace rn::ParticlePresets {

ParticlePreset Dust() {
    ParticleSettings s;
    s.playOnAwake = false;
    s.startLifetime = {0.4f, 0.8f};
    s.startSpeed = {0.6f, 1.2f};
    s.startSize = {0.15f, 0.35f};
    s.endSize = 2.0f;
    s.startColors = {{0.72f, 0.66f, 0.58f, 0.8f}, {0.62f, 0.58f, 0.52f, 0.8f}};
    // Negative gravity lets the dust drift slowly upward.
    s.gravity = -0.02f;
    s.drag = 2.0f;
    s.rateOverTime = 15.0f;
    s.shape = ParticleShape::Ring;
    s.shapeRadius = 0.2f;
    // Well above need: 15 per second living at most 0.8 seconds keeps about 12 alive.
    s.maxParticles = 60;
    return {s, nullptr};
}

ParticlePreset SmokeCloud() {
    ParticleSettings s;
    s.startLifetime = {1.5f, 2.5f};
    s.startSpeed = {0.1f, 0.4f};
    s.startSize = {1.2f, 2.0f};
    s.endSize = 1.6f;
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-20.0f, 20.0f};
    s.startColors = {{0.80f, 0.82f, 0.84f, 0.85f}, {0.64f, 0.66f, 0.70f, 0.85f}};
    s.drag = 0.5f;
    s.rateOverTime = 25.0f;
    s.shape = ParticleShape::Hemisphere;
    s.shapeRadius = 1.2f;
    // At 25 per second and up to 2.5 seconds of life, about 63 are alive at once, so the limit
    // does not thin the cloud.
    s.maxParticles = 120;
    return {s, nullptr};
}

ParticlePreset Puff() {
    ParticleSettings s;
    s.duration = 0.5f;
    s.looping = false;
    s.startLifetime = {0.5f, 0.8f};
    s.startSpeed = {1.5f, 2.5f};
    s.startSize = {0.3f, 0.5f};
    s.endSize = 2.2f;
    s.startColors = {{0.95f, 0.95f, 0.95f, 0.9f}};
    s.drag = 3.0f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 16}};
    s.shape = ParticleShape::Sphere;
    s.shapeRadius = 0.2f;
    // Equal to the burst count; a lower limit would cut the burst short.
    s.maxParticles = 16;
    return {s, nullptr};
}

ParticlePreset Confetti() {
    ParticleSettings s;
    s.duration = 3.0f;
    s.looping = false;
    s.startLifetime = {2.5f, 3.5f};
    s.startSpeed = {6.0f, 9.0f};
    s.startSize = {0.12f, 0.2f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-360.0f, 360.0f};
    s.startColors = {{0.95f, 0.25f, 0.3f, 1.0f},  {1.0f, 0.85f, 0.2f, 1.0f},  {0.3f, 0.8f, 0.35f, 1.0f},
                     {0.25f, 0.55f, 0.95f, 1.0f}, {0.95f, 0.45f, 0.8f, 1.0f}, {1.0f, 0.6f, 0.15f, 1.0f}};
    // White with alpha 0 leaves the paper's hue alone and only fades it out.
    s.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    s.gravity = 0.35f;
    s.drag = 0.8f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 120}};
    s.coneAngle = 35.0f;
    s.shapeRadius = 0.3f;
    s.maxParticles = 120;
    // Plain squares: the shared untextured sprite material.
    return {s, DefaultMaterials::Sprite()};
}

ParticlePreset Explosion() {
    ParticleSettings s;
    s.duration = 0.6f;
    s.looping = false;
    s.startLifetime = {0.5f, 0.9f};
    s.startSpeed = {3.0f, 6.0f};
    s.startSize = {0.6f, 1.1f};
    s.endSize = 2.5f;
    s.startColors = {{1.0f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.55f, 0.1f, 1.0f}, {0.9f, 0.3f, 0.05f, 1.0f}};
    // This multiplies the start colour, so (1.0, 0.85, 0.3) ends near (0.3, 0.26, 0.09) while
    // fading out.
    s.endColor = {0.3f, 0.3f, 0.3f, 0.0f};
    s.drag = 3.0f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 40}};
    s.shape = ParticleShape::Sphere;
    s.shapeRadius = 0.3f;
    s.maxParticles = 40;
    return {s, nullptr};
}

ParticlePreset ElectricSparks() {
    ParticleSettings s;
    s.startLifetime = {0.1f, 0.25f};
    s.startSpeed = {3.0f, 6.0f};
    s.startSize = {0.05f, 0.08f};
    s.startColors = {{0.7f, 0.85f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.5f, 0.7f, 1.0f, 1.0f}};
    s.gravity = 0.3f;
    s.rateOverTime = 40.0f;
    s.shape = ParticleShape::Sphere;
    s.renderMode = ParticleRenderMode::Stretched;
    // A spark flying at 6 units per second is drawn 0.3 longer.
    s.stretch = 0.05f;
    s.maxParticles = 40;
    return {s, DefaultMaterials::AdditiveParticle()};
}

}  // namespace rn::ParticlePresets
