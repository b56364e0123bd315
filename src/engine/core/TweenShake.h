#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <random>

namespace rn {

// The path of a position shake as offsets from where the object rests. The shake kicks out to a
// point, then to a point roughly opposite (turned by up to `randomness` degrees), and so on, and
// ends back at zero. Points come from a private generator seeded once, so the same seed always
// draws the same path and stepping backwards (loops) replays it exactly.
class ShakeTrack {
public:
    ShakeTrack() = default;
    // `kicks` is how many points the shake visits before coming back (at least 1). Axes with zero
    // strength never move.
    ShakeTrack(const glm::vec3& strength, int kicks, float randomness, bool fadeOut, std::uint32_t seed);

    // The offset at `progress` (0 → start, 1 → back at zero), moving in straight lines between points.
    glm::vec3 OffsetAt(float progress);

private:
    void Rewind();
    void NextSegment();
    glm::vec3 RandomUnit();
    glm::vec3 TurnedAway(const glm::vec3& direction);
    glm::vec3 KeepAllowedAxes(const glm::vec3& direction) const;
    float NextUnit();

    glm::vec3 strength_{0.0f};
    glm::vec3 allowedAxes_{0.0f};  // 1 where the strength is not zero
    int kicks_ = 1;
    float randomness_ = 0.0f;
    bool fadeOut_ = true;
    std::uint32_t seed_ = 1;

    std::minstd_rand generator_;
    int segment_ = 0;  // segment k runs from point k to point k + 1; point 0 and the last are zero
    glm::vec3 direction_{0.0f};
    glm::vec3 segmentFrom_{0.0f};
    glm::vec3 segmentTo_{0.0f};
};

}  // namespace rn
