#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ParticleSettings.h"

namespace rn {

struct Particle {
    glm::vec3 position;  // in the world, or in the emitter's space for local simulation
    glm::vec3 velocity;
    glm::vec4 startColor;
    float startSize;
    float rotation;  // degrees
    float angularVelocity;
    float age;
    float lifetime;
};

// The particles of one emitter, simulated on the CPU. Random draws come from the emitter's own
// generator, seeded from the settings when the simulation is made, so the same settings and
// steps give the same particles every run.
class ParticleSimulation {
public:
    explicit ParticleSimulation(ParticleSettings settings);

    const ParticleSettings& settings() const { return settings_; }
    // Changes reach the particles born from then on.
    ParticleSettings& mutableSettings() { return settings_; }

    // Starts a new cycle; does nothing while already playing.
    void Play();
    // Stops emitting; living particles fly on to the end of their lives unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // From Play until Stop, or for a single cycle until its last particle is gone.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Emits `count` particles now (also while stopped), placed by `emitterPose` (local to world).
    void Emit(int count, const glm::mat4& emitterPose);
    // Ages and moves the particles by `seconds`, then emits what this stretch of the cycle owes.
    void Step(float seconds, const glm::mat4& emitterPose);

    glm::vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

private:
    // A small generator of our own (xorshift32), so emitters do not disturb each other.
    float NextUnit();
    float Draw(const FloatRange& range);
    glm::vec3 RandomDirection();
    void EmitOne(const glm::mat4& emitterPose);
    void FireBursts(float from, float to, const glm::mat4& emitterPose);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::uint32_t randomState_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float totalTime_ = 0.0f;
    float emissionDebt_ = 0.0f;
};

}  // namespace rn
