#include "engine/core/Random.h"

#include <cmath>
#include <utility>

namespace rn {
namespace {

constexpr std::uint32_t kDefaultSeed = 5489u;
// Value() is built from this many equally spaced steps, 0 and 1 included.
constexpr std::uint32_t kValueSteps = 1u << 24;

// Uniform in [0, span] without the bias of a plain modulo: draws past the last whole multiple of
// (span + 1) are thrown back.
std::uint32_t UniformUpTo(std::mt19937& generator, std::uint32_t span) {
    if (span == 0xFFFFFFFFu) {
        return static_cast<std::uint32_t>(generator());
    }
    const std::uint64_t count = std::uint64_t{span} + 1;
    const std::uint64_t limit = (std::uint64_t{1} << 32) / count * count;
    std::uint64_t draw = 0;
    do {
        draw = generator();
    } while (draw >= limit);
    return static_cast<std::uint32_t>(draw % count);
}

}  // namespace

std::mt19937& Random::Generator() {
    static std::mt19937 generator(kDefaultSeed);
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

std::uint32_t Random::Bits() {
    return static_cast<std::uint32_t>(Generator()());
}

float Random::Value() {
    return static_cast<float>(UniformUpTo(Generator(), kValueSteps)) / static_cast<float>(kValueSteps);
}

float Random::Range(float min, float max) {
    // std::lerp is exact at both ends, which keeps max reachable.
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max) {
    if (min > max) {
        std::swap(min, max);
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + UniformUpTo(Generator(), span));
}

}  // namespace rn
