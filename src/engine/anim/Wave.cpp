#include "engine/anim/Wave.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace rn {
namespace {

// A level in [-1, 1] for every whole cycle, from a hash rather than a generator, so animation
// never draws from the game's random numbers (replays stay exact).
float KnotLevel(std::int64_t knot, int stream) {
    std::uint64_t x = static_cast<std::uint64_t>(knot) * 0x9E3779B97F4A7C15ull +
                      static_cast<std::uint64_t>(stream) * 0xC2B2AE3D27D4EB4Full;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return static_cast<float>(x >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

float Jitter(float cycles, int stream) {
    const float knot = std::floor(cycles);
    const float t = cycles - knot;
    const float smooth = t * t * (3.0f - 2.0f * t);
    const auto index = static_cast<std::int64_t>(knot);
    const float from = KnotLevel(index, stream);
    return from + (KnotLevel(index + 1, stream) - from) * smooth;
}

}  // namespace

float WaveValue(WaveShape shape, float cycles, int stream) {
    switch (shape) {
        case WaveShape::Sine:
            return std::sin(glm::two_pi<float>() * cycles);
        case WaveShape::Bounce:
            return std::abs(std::sin(glm::pi<float>() * cycles));
        case WaveShape::Ramp:
            return cycles - std::floor(cycles);
        case WaveShape::Jitter:
            return Jitter(cycles, stream);
    }
    return 0.0f;
}

}  // namespace rn
