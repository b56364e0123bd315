#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace rn {

// A value drawn uniformly from [min, max] for each particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// Where particles are born and which way they fly; every shape opens along the emitter's up axis.
enum class ParticleShape {
    Sphere,      // anywhere in a ball, flying outward
    Hemisphere,  // the upper half of the ball
    Cone,        // from a disc, upward within `coneAngle` of straight up
    Ring,        // from a flat disc, outward along the ground
};

enum class ParticleRenderMode {
    Billboard,   // faces the camera
    Stretched,   // drawn along the way it flies, longer when faster (sparks)
    Horizontal,  // lies flat, facing up
};

enum class SimulationSpace { World, Local };

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle, below its duration
    int count = 0;
};

struct ParticleSettings {
    float duration = 1.0f;  // one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{1.0f, 1.0f};
    FloatRange startSize{0.2f, 0.2f};
    FloatRange startRotation{0.0f, 0.0f};    // degrees
    FloatRange angularVelocity{0.0f, 0.0f};  // degrees per second
    // Each particle takes one of these colours.
    std::vector<glm::vec4> startColors{glm::vec4(1.0f)};
    // Colour and size multipliers reached at the end of a particle's life, blended linearly.
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSize = 1.0f;
    float gravity = 0.0f;  // in multiples of 9.81 units/s² downward
    float drag = 0.0f;     // share of the speed lost per second
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.1f;
    float coneAngle = 25.0f;  // degrees
    SimulationSpace space = SimulationSpace::World;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float stretch = 0.1f;  // Stretched: extra length per unit of speed
    int maxParticles = 500;
    std::uint32_t randomSeed = 1;
};

}  // namespace rn
