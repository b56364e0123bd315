/*
 * Prints three lines of frame statistics as bitmap text and hands them to the renderer as one
 * unlit draw. The text geometry is rebuilt on each visible draw in a buffer kept between frames.
 */
#include "engine/render/DebugOverlay.h"

#include <cstdio>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FrameRenderer.h"

namespace rn {
namespace {

constexpr float kPixelScale = 3.0f;
constexpr float kMargin = 8.0f;
constexpr float kLineHeight = 7.0f * kPixelScale;
constexpr glm::vec4 kTextColor{1.0f, 1.0f, 0.6f, 1.0f};
constexpr glm::vec4 kShadowColor{0.0f, 0.0f, 0.0f, 0.7f};

}  // namespace

void DebugOverlay::Draw(FrameRenderer& renderer, const FrameStats& stats, int width, int height) {
    if (!visible_) {
        return;
    }
    char lines[3][48];
    std::snprintf(lines[0], sizeof lines[0], "FRAME %.1f MS", stats.frameMilliseconds);
    std::snprintf(lines[1], sizeof lines[1], "RENDER %.1f MS", stats.renderMilliseconds);
    std::snprintf(lines[2], sizeof lines[2], "DRAWS %d TRIS %d", stats.drawCalls, stats.triangles);
    text_.Clear();
    for (int i = 0; i < 3; ++i) {
        // Rows are placed downwards from the top edge in y-up pixels: at height 720 the origins
        // are y = 691, 670 and 649.
        const glm::vec2 origin(
            kMargin, static_cast<float>(height) - kMargin - kLineHeight * static_cast<float>(i + 1));
        // The shadow goes in before the text, 1.5 pixels right and down, because later triangles
        // cover earlier ones.
        font_.AddText(lines[i], origin + glm::vec2(kPixelScale * 0.5f, -kPixelScale * 0.5f), kPixelScale,
                      kShadowColor, text_);
        font_.AddText(lines[i], origin, kPixelScale, kTextColor, text_);
    }
    const glm::mat4 screen = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    renderer.DrawUnlit(text_.vertices, text_.indices, font_.texture().get(), screen, BlendMode::Alpha);
}

}  // namespace rn
