#pragma once

#include <cstdint>
#include <random>

namespace rn {

// The one process-wide generator behind every random choice of the game, so a seed makes tests and
// replays repeat exactly. Ranges are closed: both bounds can come out. The mapping from generator
// output to values is our own, so a seed gives the same numbers with any standard library.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // Uniform in [min, max]; the bounds may come in either order.
    static float Range(float min, float max);
    static int Range(int min, int max);
    // Uniform in [0, 1].
    static float Value();

    // Raw 32 bits, for seeding generators that must not disturb the shared sequence more than once.
    static std::uint32_t Bits();

private:
    static std::mt19937& Generator();
};

}  // namespace rn
