/*
 * Computes shake offsets on demand. OffsetAt walks forward from the last segment it served,
 * drawing each new point as it gets there, and starts again from the seed when asked for an
 * earlier segment. The path depends on the order and number of draws, so adding or reordering
 * calls to NextUnit changes what a given seed yields.
 */
#include "engine/core/TweenShake.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/core/MathUtil.h"

namespace rn {

ShakeTrack::ShakeTrack(const glm::vec3& strength, int kicks, float randomness, bool fadeOut,
                       std::uint32_t seed)
    : strength_(strength),
      allowedAxes_(glm::vec3(glm::notEqual(strength, glm::vec3(0.0f)))),
      kicks_(std::max(kicks, 1)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      seed_(seed) {
    Rewind();
}

glm::vec3 ShakeTrack::OffsetAt(float progress) {
    const int segments = kicks_ + 1;
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
    // Progress 1 lands one past the last segment: 3 kicks make 4 segments, so along is 4. The min
    // keeps segment at 3 and the mix factor becomes 1, which is the zero end point.
    const int segment = std::min(static_cast<int>(along), segments - 1);
    if (segment < segment_) {
        Rewind();
    }
    while (segment_ < segment) {
        NextSegment();
    }
    return glm::mix(segmentFrom_, segmentTo_, along - static_cast<float>(segment));
}

void ShakeTrack::Rewind() {
    generator_.seed(seed_);
    segment_ = 0;
    direction_ = KeepAllowedAxes(RandomUnit());
    if (direction_ == glm::vec3(0.0f)) {
        direction_ = Normalize(allowedAxes_);
    }
    segmentFrom_ = glm::vec3(0.0f);
    segmentTo_ = strength_ * direction_;
}

void ShakeTrack::NextSegment() {
    ++segment_;
    segmentFrom_ = segmentTo_;
    if (segment_ == kicks_) {
        segmentTo_ = glm::vec3(0.0f);
        return;
    }
    direction_ = TurnedAway(direction_);
    // Kick k of n reaches (n - k + 1) / n of the strength when fading: full at first, 1/n at last.
    const int kick = segment_ + 1;
    // With 4 kicks and fading, Rewind sets the first at full strength and the rest get 0.75, 0.5
    // and 0.25.
    const float fade = fadeOut_ ? static_cast<float>(kicks_ - kick + 1) / static_cast<float>(kicks_) : 1.0f;
    segmentTo_ = strength_ * direction_ * fade;
}

glm::vec3 ShakeTrack::TurnedAway(const glm::vec3& direction) {
    const glm::vec3 opposite = -direction;
    if (randomness_ <= 0.0f) {
        return opposite;
    }
    const glm::vec3 axis = Normalize(glm::cross(opposite, RandomUnit()));
    const float angle = glm::radians(NextUnit() * randomness_);
    if (axis == glm::vec3(0.0f)) {
        return opposite;
    }
    // Masking can undo the turn. With only x allowed, turning -x by 120 degrees leaves x at +0.5,
    // which normalizes to +x, the same side as the last kick.
    const glm::vec3 turned = KeepAllowedAxes(glm::angleAxis(angle, axis) * opposite);
    return turned == glm::vec3(0.0f) ? opposite : turned;
}

glm::vec3 ShakeTrack::RandomUnit() {
    const float z = 2.0f * NextUnit() - 1.0f;
    const float around = 2.0f * std::numbers::pi_v<float> * NextUnit();
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(around), radius * std::sin(around), z};
}

glm::vec3 ShakeTrack::KeepAllowedAxes(const glm::vec3& direction) const {
    return Normalize(direction * allowedAxes_);
}

float ShakeTrack::NextUnit() {
    // The generator's minimum is 1, so it is subtracted to let the result reach both 0 and 1.
    constexpr double kSpan = static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    return static_cast<float>(static_cast<double>(generator_() - std::minstd_rand::min()) / kSpan);
}

}  // namespace rn
