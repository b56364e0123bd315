/*
 * Paints the round touch buttons on square canvases and hands them out as sprites. Each accessor
 * keeps its sprite in a function-local static, so the painting runs on the first call and later
 * calls return a reference to the same object. The two zoom buttons share one painter and differ
 * in a single flag, as do the two turn buttons.
 */
#include "game/content/ControlIcons.h"

#include "engine/render/TexturePainter.h"
#include "game/content/PictureStrokes.h"

namespace {

using namespace PictureStrokes;

constexpr int kSize = 128;
constexpr glm::vec2 kMiddle{kSize * 0.5f, kSize * 0.5f};
// 64 - 6 = 58 pixels; the zoom buttons' ink disc adds 3, reaching 61 of the 64 available.
constexpr float kRadius = kSize * 0.5f - 6.0f;

rn::Sprite Icon(const char* name, const Paint& paint) {
    return rn::Sprite::Create(Painted(name, kSize, paint));
}

rn::Sprite Zoom(const char* name, bool plus) {
    return Icon(name, [plus](rn::TexturePainter& paint) {
        // Must come before the smaller disc, which covers all of it but a 3-pixel rim.
        paint.FillCircle(kMiddle, kRadius + 3.0f, kInk);
        paint.FillCircle(kMiddle, kRadius, kControl);
        Magnifier(paint, kMiddle + glm::vec2(-8.0f, 8.0f), kRadius * 0.48f, plus);
    });
}

}  // namespace

const rn::Sprite& ControlIcons::Action() {
    static const rn::Sprite icon =
        Icon("ControlAction", [](rn::TexturePainter& paint) { ActionButton(paint, kMiddle, kRadius); });
    return icon;
}

const rn::Sprite& ControlIcons::TurnLeft() {
    static const rn::Sprite icon = Icon(
        "ControlTurnLeft", [](rn::TexturePainter& paint) { TurnButton(paint, kMiddle, kRadius, false); });
    return icon;
}

const rn::Sprite& ControlIcons::TurnRight() {
    static const rn::Sprite icon = Icon(
        "ControlTurnRight", [](rn::TexturePainter& paint) { TurnButton(paint, kMiddle, kRadius, true); });
    return icon;
}

const rn::Sprite& ControlIcons::ZoomIn() {
    static const rn::Sprite icon = Zoom("ControlZoomIn", true);
    return icon;
}

const rn::Sprite& ControlIcons::ZoomOut() {
    static const rn::Sprite icon = Zoom("ControlZoomOut", false);
    return icon;
}
