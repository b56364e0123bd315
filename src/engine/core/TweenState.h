#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <variant>

#include "engine/core/Ease.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenShake.h"

namespace rn {

class GameObject;

// What a tween writes to.
enum class TweenChannel : std::uint8_t {
    Value,
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    Scale,
    Shake
};

// How the value moves from start to end: component-wise, along the sphere of rotations, or through
// Euler angles (so a turn can go past 360 degrees).
enum class TweenPath : std::uint8_t { Linear, Slerp, Euler };

template <class T>
struct TweenAccess {
    std::function<T()> get;
    std::function<void(T)> set;
};

using TweenAccessor = std::variant<std::monostate, TweenAccess<float>, TweenAccess<glm::vec2>,
                                   TweenAccess<glm::vec3>, TweenAccess<glm::vec4>, TweenAccess<glm::quat>>;

// One slot of the tween pool. Values of every kind are kept as vec4 (quaternions as x, y, z, w).
struct TweenState {
    std::uint32_t generation = 1;
    std::uint64_t serial = 0;  // creation order; tweens made during a pass wait for the next one
    bool alive = false;
    bool started = false;
    bool unscaled = false;
    bool linked = false;

    TweenChannel channel = TweenChannel::Value;
    TweenPath path = TweenPath::Linear;
    int axis = -1;  // 0..2 animates one axis of a vector channel, -1 all of it
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: for ever

    float duration = 0.0f;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;  // played time since the delay ended

    TweenTarget target;
    Ref<Object> link;        // checked before every step when `linked`
    Ref<GameObject> object;  // whose transform a transform channel moves

    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    TweenAccessor access;
    ShakeTrack shake;
    glm::vec3 shakeApplied{0.0f};  // the part of the local position that is ours

    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

}  // namespace rn
