/*
 * Turns each request into settings on a fresh TweenManager slot and returns the handle; nothing is
 * animated here. Transform tweens go through AddOnTransform, which records the game object and
 * files the tween under it, while getter and setter tweens go through OnValue. End values of every
 * type are packed into the slot's vec4, so the channel, path and axis stored beside them decide
 * how they are read. Start values are not sampled at this point.
 */
#include "engine/core/Tweens.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TweenChannel.h"
#include "engine/core/TweenManager.h"

namespace rn::Tweens {
namespace {

// Pairs the handle for the caller with the slot it names. The reference holds while settings are
// filled in because slots never move, but it must not be kept, since a finished tween's slot is
// reused.
struct NewTween {
    Tween handle;
    TweenState& state;
};

// A negative duration is raised to 0 here, so the callers need no check of their own.
NewTween Add(float duration) {
    TweenState* state = nullptr;
    const Tween handle = TweenManager::Get().Add(state);
    state->duration = std::max(duration, 0.0f);
    return {handle, *state};
}

NewTween AddOnTransform(Transform& transform, TweenChannel channel, TweenPath path, int axis,
                        const glm::vec4& to, float duration) {
    NewTween added = Add(duration);
    added.state.channel = channel;
    added.state.path = path;
    added.state.axis = axis;
    added.state.to = to;
    added.state.object = &transform.gameObject();
    // The object reference says whose transform moves; the target is a separate key, the one Kill
    // by target looks up.
    added.handle.SetTarget(transform.gameObject());
    return added;
}

Tween OnTransform(Transform& transform, TweenChannel channel, TweenPath path, int axis, const glm::vec4& to,
                  float duration) {
    return AddOnTransform(transform, channel, path, axis, to, duration).handle;
}

// Only the chosen component of the end value is filled. Axis::Y with value 3 gives (0, 3, 0, 0)
// and index 1, and that index marks the zeros as unused instead of as goals. This relies on the
// enumerators of Axis keeping the order X, Y, Z.
Tween OnAxis(Transform& transform, TweenChannel channel, Axis axis, float value, float duration) {
    glm::vec4 to(0.0f);
    const int index = static_cast<int>(axis);
    to[index] = value;
    return OnTransform(transform, channel, TweenPath::Linear, index, to, duration);
}

Tween OnRotation(Transform& transform, TweenChannel channel, const glm::vec3& eulerDegrees, float duration,
                 RotateMode mode) {
    // Euler degrees are kept raw here because a quaternion cannot tell a full turn from none: -360
    // about z is the same orientation as 0. The end value therefore holds degrees on the Euler
    // path and a quaternion on the Slerp path.
    if (mode == RotateMode::Beyond360) {
        return OnTransform(transform, channel, TweenPath::Euler, -1, PackTweenValue(eulerDegrees), duration);
    }
    return OnTransform(transform, channel, TweenPath::Slerp, -1,
                       PackTweenValue(EulerToRotation(eulerDegrees)), duration);
}

template <class T>
Tween OnValue(std::function<T()> getter, std::function<void(T)> setter, const T& endValue, float duration) {
    // Checked before a slot is taken, so a refused call leaves the pool untouched and returns a
    // default handle.
    if (!getter || !setter) {
        LogError("Tweens::To needs both a getter and a setter; no tween started");
        return {};
    }
    auto [handle, state] = Add(duration);
    state.channel = TweenChannel::Value;
    state.path = std::is_same_v<T, glm::quat> ? TweenPath::Slerp : TweenPath::Linear;
    state.to = PackTweenValue(endValue);
    // The variant alternative is what remembers T, as the packed end value is a vec4 for every
    // type.
    state.access = TweenAccess<T>{std::move(getter), std::move(setter)};
    return handle;
}

}  // namespace

Tween Move(Transform& transform, const glm::vec3& position, float duration) {
    return OnTransform(transform, TweenChannel::Position, TweenPath::Linear, -1, PackTweenValue(position),
                       duration);
}

Tween Move(Transform& transform, Axis axis, float value, float duration) {
    return OnAxis(transform, TweenChannel::Position, axis, value, duration);
}

Tween LocalMove(Transform& transform, const glm::vec3& localPosition, float duration) {
    return OnTransform(transform, TweenChannel::LocalPosition, TweenPath::Linear, -1,
                       PackTweenValue(localPosition), duration);
}

Tween LocalMove(Transform& transform, Axis axis, float value, float duration) {
    return OnAxis(transform, TweenChannel::LocalPosition, axis, value, duration);
}

Tween Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
    return OnRotation(transform, TweenChannel::Rotation, eulerDegrees, duration, mode);
}

Tween LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
    return OnRotation(transform, TweenChannel::LocalRotation, eulerDegrees, duration, mode);
}

Tween Scale(Transform& transform, const glm::vec3& scale, float duration) {
    return OnTransform(transform, TweenChannel::Scale, TweenPath::Linear, -1, PackTweenValue(scale),
                       duration);
}

Tween Scale(Transform& transform, float uniformScale, float duration) {
    return Scale(transform, glm::vec3(uniformScale), duration);
}

Tween Scale(Transform& transform, Axis axis, float value, float duration) {
    return OnAxis(transform, TweenChannel::Scale, axis, value, duration);
}

Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                    float randomness, bool fadeOut) {
    // Converts a rate into a count: vibrato 10 over 0.5 s gives 5 kicks. Over 0.04 s it rounds to
    // 0, which ShakeTrack raises to 1.
    const auto kicks = static_cast<int>(std::lround(static_cast<float>(vibrato) * duration));
    auto [handle, state] =
        AddOnTransform(transform, TweenChannel::Shake, TweenPath::Linear, -1, glm::vec4(0.0f), duration);
    // Replaces the out-quad default, which would crowd the kicks into the start of the shake.
    // Callers can still choose another ease through the handle.
    state.ease = Ease::Linear;
    state.shake = ShakeTrack(strength, kicks, randomness, fadeOut, Random::Bits());
    return handle;
}

// These overloads name their function types, so a lambda converts to them; OnValue alone could not
// deduce T from a lambda.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return OnValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, const glm::vec2& endValue,
         float duration) {
    return OnValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, const glm::vec3& endValue,
         float duration) {
    return OnValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, const glm::vec4& endValue,
         float duration) {
    return OnValue(std::move(getter), std::move(setter), endValue, duration);
}

Tween To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, const glm::quat& endValue,
         float duration) {
    return OnValue(std::move(getter), std::move(setter), endValue, duration);
}

void Kill(TweenTarget target, bool complete) {
    TweenManager::Get().Kill(target, complete);
}

// Transform tweens are filed under the game object when made, so that is the object to pass to
// stop them.
void Kill(const Object& target, bool complete) {
    Kill(TweenTarget::Of(target), complete);
}

}  // namespace rn::Tweens
