/*
 * Simulates one emitter's particles on the CPU. Step first ages, removes and moves the living
 * ones, then emits new ones for the time that passed, so a newborn is first seen where it was
 * born. Emission needs Play, but particles already alive go on moving after Stop. The random draws
 * share one state, so the same seed, settings and steps repeat the same effect, and adding or
 * reordering draws changes it.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace rn {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

// A zero state would stay zero in the shifts of NextUnit, so seed 0 becomes 1. The seed is read
// from settings_ because the parameter has been moved from, which requires settings_ to be
// declared before randomState_.
ParticleSimulation::ParticleSimulation(ParticleSettings settings)
    : settings_(std::move(settings)), randomState_(settings_.randomSeed ? settings_.randomSeed : 1u) {
    particles_.reserve(static_cast<std::size_t>(std::max(settings_.maxParticles, 0)));
}

float ParticleSimulation::NextUnit() {
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // 24 bits fit a float exactly, and 2^24 - 1 maps to exactly 1: the range is closed.
    return static_cast<float>(randomState_ >> 8) / 16777215.0f;
}

float ParticleSimulation::Draw(const FloatRange& range) {
    return range.min + (range.max - range.min) * NextUnit();
}

// An even height plus an even angle spreads directions evenly over the sphere, without crowding at
// the poles. A height of 0.6 leaves a circle of radius 0.8.
glm::vec3 ParticleSimulation::RandomDirection() {
    const float z = NextUnit() * 2.0f - 1.0f;
    const float angle = NextUnit() * glm::two_pi<float>();
    const float r = std::sqrt(std::max(1.0f - z * z, 0.0f));
    return {r * std::cos(angle), z, r * std::sin(angle)};
}

void ParticleSimulation::Play() {
    // Playing again while running changes nothing; after a stop it restarts the clocks but keeps
    // particles still in flight.
    if (playing_) {
        return;
    }
    playing_ = true;
    cycleTime_ = 0.0f;
    totalTime_ = 0.0f;
    emissionDebt_ = 0.0f;
}

void ParticleSimulation::Stop(bool clear) {
    playing_ = false;
    if (clear) {
        Clear();
    }
}

bool ParticleSimulation::isEmitting() const {
    return playing_ && (settings_.looping || totalTime_ < settings_.duration);
}

void ParticleSimulation::EmitOne(const glm::mat4& emitterPose) {
    // When full, new particles are dropped and no old one is replaced.
    if (particles_.size() >= static_cast<std::size_t>(std::max(settings_.maxParticles, 0))) {
        return;
    }
    glm::vec3 position(0.0f), direction(0.0f, 1.0f, 0.0f);
    const float radius = settings_.shapeRadius;
    switch (settings_.shape) {
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere:
            direction = RandomDirection();
            if (settings_.shape == ParticleShape::Hemisphere) {
                direction.y = std::abs(direction.y);
            }
            // The cube root fills the ball evenly: a draw of 0.125 lands at half the radius, which
            // holds an eighth of the volume.
            position = direction * radius * std::cbrt(NextUnit());
            break;
        case ParticleShape::Cone:
        case ParticleShape::Ring: {
            const float angle = NextUnit() * glm::two_pi<float>();
            const glm::vec3 around(std::cos(angle), 0.0f, std::sin(angle));
            // The square root does the same for a disc, where half the radius holds a quarter of
            // the area.
            position = around * radius * std::sqrt(NextUnit());
            if (settings_.shape == ParticleShape::Ring) {
                direction = around;
            } else {
                // Uniform over the cap of directions within the cone.
                const float cosLimit = std::cos(glm::radians(std::clamp(settings_.coneAngle, 0.0f, 180.0f)));
                // At a cone angle of 60 degrees cosLimit is 0.5, so a draw of 0.5 gives 0.75, a
                // tilt of about 41 degrees.
                const float cosTilt = 1.0f - NextUnit() * (1.0f - cosLimit);
                const float sinTilt = std::sqrt(std::max(1.0f - cosTilt * cosTilt, 0.0f));
                const float spin = NextUnit() * glm::two_pi<float>();
                direction = {sinTilt * std::cos(spin), cosTilt, sinTilt * std::sin(spin)};
            }
            break;
        }
    }
    Particle particle{};
    const float speed = Draw(settings_.startSpeed);
    if (settings_.space == SimulationSpace::World) {
        particle.position = glm::vec3(emitterPose * glm::vec4(position, 1.0f));
        // The 3x3 part drops the translation, and dividing by the length removes scale, so a
        // scaled emitter spreads its birth positions but not its speeds. A pose scaled to zero
        // gives no velocity instead of a division by zero.
        const glm::vec3 turned = glm::mat3(emitterPose) * direction;
        const float length = glm::length(turned);
        particle.velocity = length > 0.0f ? turned / length * speed : glm::vec3(0.0f);
    } else {
        particle.position = position;
        particle.velocity = direction * speed;
    }
    const auto& colors = settings_.startColors;
    particle.startColor = glm::vec4(1.0f);
    if (!colors.empty()) {
        const auto pick = static_cast<std::size_t>(NextUnit() * static_cast<float>(colors.size()));
        // NextUnit can return exactly 1, which would pick one past the end; with three colours
        // that 3 becomes 2.
        particle.startColor = colors[std::min(pick, colors.size() - 1)];
    }
    particle.startSize = Draw(settings_.startSize);
    particle.rotation = Draw(settings_.startRotation);
    particle.angularVelocity = Draw(settings_.angularVelocity);
    // Kept above zero because ColorOf and SizeOf divide by it.
    particle.lifetime = std::max(Draw(settings_.startLifetime), 1e-3f);
    particles_.push_back(particle);
}

void ParticleSimulation::Emit(int count, const glm::mat4& emitterPose) {
    for (int i = 0; i < count; ++i) {
        EmitOne(emitterPose);
    }
}

void ParticleSimulation::FireBursts(float from, float to, const glm::mat4& emitterPose) {
    for (const ParticleBurst& burst : settings_.bursts) {
        // The start counts and the end does not, so a burst on the border between two steps fires
        // once.
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count, emitterPose);
        }
    }
    emissionDebt_ += (to - from) * settings_.rateOverTime;
    // Fractions carry over: at 15 per second and steps of 0.05 seconds the debt grows by 0.75,
    // giving 0, 1, 1, 1 particles over four steps.
    const int owed = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(owed);
    Emit(owed, emitterPose);
}

void ParticleSimulation::Step(float seconds, const glm::mat4& emitterPose) {
    seconds = std::max(seconds, 0.0f);
    // Stops at 0, so a long step with strong drag halts a particle instead of throwing it
    // backwards.
    const float keep = std::max(1.0f - settings_.drag * seconds, 0.0f);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap, which is quick but does not keep the order. i stays
            // put so that the moved one is also stepped.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        particle.velocity.y -= settings_.gravity * kGravity * seconds;
        particle.velocity *= keep;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.angularVelocity * seconds;
        ++i;
    }
    if (isEmitting()) {
        // The loop below subtracts this, so it must be above zero to end.
        const float duration = std::max(settings_.duration, 1e-3f);
        float to = cycleTime_ + seconds;
        if (settings_.looping) {
            // With duration 1, a step of 0.3 from 0.9 fires 0.9 to 1, wraps, and then fires 0 to
            // 0.2 below. Steps longer than a cycle go round several times, all at the current
            // pose.
            while (to >= duration) {
                FireBursts(cycleTime_, duration, emitterPose);
                to -= duration;
                cycleTime_ = 0.0f;
            }
        } else {
            to = std::min(to, duration);
        }
        FireBursts(cycleTime_, to, emitterPose);
        cycleTime_ = to;
        totalTime_ += seconds;
    }
    // A one-shot effect counts as playing until its last particle is gone; only then can Play
    // start it again.
    if (playing_ && !isEmitting() && particles_.empty()) {
        playing_ = false;
    }
}

glm::vec4 ParticleSimulation::ColorOf(const Particle& particle) const {
    // Step removes particles once age reaches lifetime, so the share stays below 1. Halfway
    // through, a start alpha of 0.8 with an end factor of 0 gives 0.4.
    return particle.startColor *
           glm::mix(glm::vec4(1.0f), settings_.endColor, particle.age / particle.lifetime);
}

float ParticleSimulation::SizeOf(const Particle& particle) const {
    return particle.startSize * glm::mix(1.0f, settings_.endSize, particle.age / particle.lifetime);
}

}  // namespace rn
