#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Wave.h"
#include "engine/core/Ease.h"

namespace rn {

// What a wave moves on its bone.
enum class MotionChannel {
    Position,  // amplitude in world units, added to the position
    Rotation,  // amplitude in degrees per Euler axis
    Scale,     // amplitude as a share of the rest scale
};

struct Wave {
    MotionChannel channel = MotionChannel::Position;
    WaveShape shape = WaveShape::Sine;
    glm::vec3 amplitude{0.0f};
    float frequency = 1.0f;  // cycles per second
    float phase = 0.0f;      // cycles at the motion's start
};

// What a motion does to one child transform ("bone", found by name below the animator): a pose
// held away from the bone's rest pose, with waves on top.
struct BoneMotion {
    std::string bone;
    glm::vec3 offset{0.0f};    // added to the rest position, in the parent's space
    glm::vec3 rotation{0.0f};  // Euler degrees turned on top of the rest rotation
    glm::vec3 scale{1.0f};     // multiplies the rest scale
    std::vector<Wave> waves;
};

// A named pose or loop over several bones. Bones it does not name go back to rest while it plays.
struct Motion {
    std::vector<BoneMotion> bones;
    float blendTime = 0.2f;  // seconds to blend in from the pose before it
    Ease blendEase = Ease::InOutSine;
};

// How far a bone is from its rest pose.
struct PoseOffset {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    // `weight` 0 gives `from`, 1 gives `to`.
    static PoseOffset Blend(const PoseOffset& from, const PoseOffset& to, float weight);
};

// The bone's offset `seconds` into the motion.
PoseOffset EvaluateBone(const BoneMotion& motion, float seconds);

}  // namespace rn
