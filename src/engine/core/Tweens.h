#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Tween.h"

namespace rn {

class Object;
class Transform;

enum class Axis { X, Y, Z };

enum class RotateMode {
    Shortest,   // the short way round to the end rotation
    Beyond360,  // through the Euler angles as given, so -360 about z is one full turn
};

// Value animations. Each starts on the next tween update of the engine, reads its start value when
// its delay is over and runs on scaled time unless SetUpdate(true). Transform tweens are filed under
// the transform's game object and end quietly once it is destroyed. The default ease is out-quad.
namespace Tweens {

Tween Move(Transform& transform, const glm::vec3& position, float duration);
Tween Move(Transform& transform, Axis axis, float value, float duration);
Tween LocalMove(Transform& transform, const glm::vec3& localPosition, float duration);
Tween LocalMove(Transform& transform, Axis axis, float value, float duration);
Tween Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest);
Tween Scale(Transform& transform, const glm::vec3& scale, float duration);
Tween Scale(Transform& transform, float uniformScale, float duration);
Tween Scale(Transform& transform, Axis axis, float value, float duration);

// Shakes the local position about where it rests: `vibrato` kicks per second (at least one per
// shake), each roughly opposite the last and turned by up to `randomness` degrees (0..180), scaled
// per axis by `strength` and, with `fadeOut`, weaker each time. Positions are never snapped. The
// shake adds and takes back only its own offset, so shakes started close together overlap and the
// object still comes to rest where it was. Linear unless another ease is set.
Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

// Any value through a getter and a setter; SetTarget(owner) keeps them from being called once the
// owner is destroyed. Rotations take the short way round.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, const glm::vec2& endValue,
         float duration);
Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, const glm::vec3& endValue,
         float duration);
Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, const glm::vec4& endValue,
         float duration);
Tween To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, const glm::quat& endValue,
         float duration);

// Kills every tween filed under the target; with `complete`, each jumps to its end first.
void Kill(TweenTarget target, bool complete = false);
void Kill(const Object& target, bool complete = false);

}  // namespace Tweens
}  // namespace rn
