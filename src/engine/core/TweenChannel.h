#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/TweenState.h"

namespace rn {

// Every tweened value travels as a vec4; quaternions as (x, y, z, w).
inline glm::vec4 PackTweenValue(float v) {
    return {v, 0.0f, 0.0f, 0.0f};
}
inline glm::vec4 PackTweenValue(const glm::vec2& v) {
    return {v, 0.0f, 0.0f};
}
inline glm::vec4 PackTweenValue(const glm::vec3& v) {
    return {v, 0.0f};
}
inline glm::vec4 PackTweenValue(const glm::vec4& v) {
    return v;
}
inline glm::vec4 PackTweenValue(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// Reads the start value from the target (and, for one-axis tweens, completes the end value).
void StartChannel(TweenState& state);
// Writes the value at eased progress `eased` (0 start, 1 end; may overshoot) to the target.
void WriteChannel(TweenState& state, float eased);

}  // namespace rn
