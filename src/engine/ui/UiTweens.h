#pragma once

#include <glm/glm.hpp>

#include "engine/core/Tween.h"

namespace rn {

class Graphic;
class Image;

// Value animations of UI graphics, filed under the graphic: they end quietly with it, and
// Tweens::Kill(graphic) stops them.
namespace Tweens {

Tween FillAmount(Image& image, float endValue, float duration);
Tween Color(Graphic& graphic, const glm::vec4& endValue, float duration);
// Only the alpha of the graphic's colour.
Tween Fade(Graphic& graphic, float endAlpha, float duration);

}  // namespace Tweens
}  // namespace rn
