#include "game/content/AppIcon.h"

#include "engine/render/Texture.h"
#include "engine/render/TexturePainter.h"
#include "game/content/PictureStrokes.h"

namespace {

constexpr glm::vec4 kNight{0.16f, 0.25f, 0.45f, 1.0f};
constexpr glm::vec4 kDash{1.0f, 0.86f, 0.25f, 1.0f};

}  // namespace

std::shared_ptr<rn::Texture> AppIcon(int size) {
    // Drawn at the 256-pixel design size and scaled: the strokes' widths are tuned to it.
    const float scale = static_cast<float>(size) / 256.0f;
    const auto at = [scale](float x, float y) { return glm::vec2(x, y) * scale; };
    return PictureStrokes::Painted("AppIcon", size, [&](rn::TexturePainter& paint) {
        paint.FillRect(at(8.0f, 8.0f), at(248.0f, 248.0f), PictureStrokes::kInk, 48.0f * scale);
        paint.FillRect(at(16.0f, 16.0f), at(240.0f, 240.0f), kNight, 42.0f * scale);
        // The dash: in from the lower left, off a wall on the right, up to the head.
        paint.DrawLine(at(40.0f, 60.0f), at(206.0f, 96.0f), 12.0f * scale, kDash);
        paint.DrawLine(at(206.0f, 96.0f), at(150.0f, 130.0f), 12.0f * scale, kDash);
        PictureStrokes::Ninja(paint, at(112.0f, 150.0f), 70.0f * scale);
    });
}
