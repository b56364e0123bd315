/*
 * Moves values between a tween and the thing it animates. StartChannel runs once, when the delay
 * is over, and records the start value; after that WriteChannel blends from start to end at the
 * eased progress and writes the result through the accessor or transform. Blended values travel as
 * a vec4, so one Interpolate serves floats, vectors and quaternions. Shakes skip the blend and add
 * an offset to the current local position instead. Transform channels need state.object to be
 * alive, which TweenManager checks before calling in.
 */
#include "engine/core/TweenChannel.h"

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace rn {
namespace {

// The quaternion constructor takes w first, while the packed form holds it last.
glm::quat UnpackQuat(const glm::vec4& v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}

// Picks the conversion at compile time; vectors are built from the leading components, so the
// padding zeros fall away.
template <class T>
T Unpack(const glm::vec4& v) {
    if constexpr (std::is_same_v<T, float>) {
        return v.x;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return UnpackQuat(v);
    } else {
        return T(v);
    }
}

Transform& TransformOf(TweenState& state) {
    return state.object->transform();
}

glm::vec3 ReadVector(TweenState& state) {
    Transform& transform = TransformOf(state);
    switch (state.channel) {
        case TweenChannel::Position:
            return transform.position();
        case TweenChannel::LocalPosition:
            return transform.localPosition();
        // Stands for Scale, the one other channel that reaches here.
        default:
            return transform.localScale();
    }
}

void WriteVector(TweenState& state, const glm::vec3& value) {
    Transform& transform = TransformOf(state);
    switch (state.channel) {
        case TweenChannel::Position:
            transform.SetPosition(value);
            break;
        case TweenChannel::LocalPosition:
            transform.SetLocalPosition(value);
            break;
        default:
            transform.SetLocalScale(value);
            break;
    }
}

glm::quat ReadRotation(TweenState& state) {
    Transform& transform = TransformOf(state);
    return state.channel == TweenChannel::Rotation ? transform.rotation() : transform.localRotation();
}

void WriteRotation(TweenState& state, const glm::quat& value) {
    Transform& transform = TransformOf(state);
    if (state.channel == TweenChannel::Rotation) {
        transform.SetRotation(value);
    } else {
        transform.SetLocalRotation(value);
    }
}

// Progress is not clamped: mixing 0 to 10 at 1.1 gives 11, so overshooting curves carry through.
glm::vec4 Interpolate(const TweenState& state, float eased) {
    if (state.path == TweenPath::Slerp) {
        // glm's slerp takes the short way round and extrapolates for curves that overshoot.
        return PackTweenValue(
            glm::normalize(glm::slerp(UnpackQuat(state.from), UnpackQuat(state.to), eased)));
    }
    return glm::mix(state.from, state.to, eased);
}

}  // namespace

void StartChannel(TweenState& state) {
    switch (state.channel) {
        case TweenChannel::Value:
            std::visit(
                [&state](auto& access) {
                    // monostate means no accessor is set, so there is nothing to read.
                    if constexpr (!std::is_same_v<std::decay_t<decltype(access)>, std::monostate>) {
                        state.from = PackTweenValue(access.get());
                    }
                },
                state.access);
            break;
        case TweenChannel::Position:
        case TweenChannel::LocalPosition:
        case TweenChannel::Scale: {
            state.from = PackTweenValue(ReadVector(state));
            // A one-axis tween takes the start value for its other axes: from (1, 2, 3) with axis
            // 1 ending at 5, the end becomes (1, 5, 3).
            if (state.axis >= 0) {
                const float end = state.to[state.axis];
                state.to = state.from;
                state.to[state.axis] = end;
            }
            break;
        }
        case TweenChannel::Rotation:
        case TweenChannel::LocalRotation: {
            const glm::quat current = ReadRotation(state);
            // The Euler path blends plain degrees, so a turn from 0 to 720 makes two full rounds,
            // where slerp would find no difference and stay still.
            state.from = state.path == TweenPath::Euler ? PackTweenValue(RotationToEuler(current))
                                                        : PackTweenValue(current);
            break;
        }
        // A shake is relative to wherever the object is, so it needs no start value.
        case TweenChannel::Shake:
            break;
    }
}

void WriteChannel(TweenState& state, float eased) {
    switch (state.channel) {
        case TweenChannel::Value: {
            const glm::vec4 value = Interpolate(state, eased);
            std::visit(
                [&value](auto& access) {
                    using Access = std::decay_t<decltype(access)>;
                    if constexpr (!std::is_same_v<Access, std::monostate>) {
                        // The getter's return type decides which type the setter is handed.
                        access.set(Unpack<std::decay_t<decltype(access.get())>>(value));
                    }
                },
                state.access);
            break;
        }
        case TweenChannel::Position:
        case TweenChannel::LocalPosition:
        case TweenChannel::Scale: {
            const glm::vec3 value(Interpolate(state, eased));
            if (state.axis < 0) {
                WriteVector(state, value);
            } else {
                // Leave the other axes to whoever else moves them.
                glm::vec3 current = ReadVector(state);
                current[state.axis] = value[state.axis];
                WriteVector(state, current);
            }
            break;
        }
        case TweenChannel::Rotation:
        case TweenChannel::LocalRotation: {
            const glm::vec4 value = Interpolate(state, eased);
            WriteRotation(state, state.path == TweenPath::Euler ? EulerToRotation(glm::vec3(value))
                                                                : UnpackQuat(value));
            break;
        }
        case TweenChannel::Shake: {
            // Only our own offset is added and taken back, so overlapping shakes add up and the object
            // comes to rest where it was.
            Transform& transform = TransformOf(state);
            const glm::vec3 offset = state.shake.OffsetAt(eased);
            // With local x at 5.2, of which 0.2 is the last offset, a new offset of -0.1 gives
            // 4.9, so movement by others in between is kept.
            transform.SetLocalPosition(transform.localPosition() + offset - state.shakeApplied);
            state.shakeApplied = offset;
            break;
        }
    }
}

}  // namespace rn
