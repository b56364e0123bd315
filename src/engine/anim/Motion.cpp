/*
 * Turns a bone's motion and a time into an offset from rest, and mixes two such offsets for
 * blending. Nothing is stored between calls, so the result depends on the arguments alone.
 */
#include "engine/anim/Motion.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace rn {

PoseOffset PoseOffset::Blend(const PoseOffset& from, const PoseOffset& to, float weight) {
    return {glm::mix(from.position, to.position, weight), Nlerp(from.rotation, to.rotation, weight),
            glm::mix(from.scale, to.scale, weight)};
}

PoseOffset EvaluateBone(const BoneMotion& motion, float seconds) {
    glm::vec3 position = motion.offset;
    glm::vec3 degrees = motion.rotation;
    glm::vec3 scale = motion.scale;
    for (const Wave& wave : motion.waves) {
        // At 2 cycles per second and phase 0.25, half a second gives 1.25 cycles.
        const float cycles = seconds * wave.frequency + wave.phase;
        glm::vec3 value;
        for (int axis = 0; axis < 3; ++axis) {
            value[axis] = wave.amplitude[axis] * WaveValue(wave.shape, cycles, axis);
        }
        switch (wave.channel) {
            case MotionChannel::Position:
                position += value;
                break;
            case MotionChannel::Rotation:
                degrees += value;
                break;
            case MotionChannel::Scale:
                // Scale waves multiply: a value of 0.1 makes the scale 1.1 times as large, and
                // several waves compound.
                scale *= glm::vec3(1.0f) + value;
                break;
        }
    }
    return {position, EulerToRotation(degrees), scale};
}

}  // namespace rn
