/*
 * Builds tweens from a getter and a setter that hold the graphic by reference, so SetTarget must
 * file each one under that graphic for it to end when the graphic does.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Tweens.h"
#include "engine/ui/Image.h"

namespace rn::Tweens {

Tween FillAmount(Image& image, float endValue, float duration) {
    return To([&image] { return image.fillAmount(); }, [&image](float fill) { image.SetFillAmount(fill); },
              endValue, duration)
        .SetTarget(image);
}

Tween Color(Graphic& graphic, const glm::vec4& endValue, float duration) {
    return To([&graphic] { return graphic.color(); },
              [&graphic](glm::vec4 color) { graphic.SetColor(color); }, endValue, duration)
        .SetTarget(graphic);
}

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return To([&graphic] { return graphic.color().w; },
              [&graphic](float alpha) {
                  // The colour is read afresh at each step, so a change made to red, green or blue
                  // during the fade is kept.
                  glm::vec4 color = graphic.color();
                  color.w = alpha;
                  graphic.SetColor(color);
              },
              endAlpha, duration)
        .SetTarget(graphic);
}

}  // namespace rn::Tweens
