/*
 * Paints the effect pictures in code and hands out shared copies of the pointers. Each function
 * holds its picture in a local static, so the first call paints it and later calls return the same
 * object; changing that texture through one pointer changes it for every user. Paint does the
 * common work of making a clear texture, setting its wrap mode and running the drawing callback.
 * Coordinates are in pixels with y pointing up, and later strokes go over earlier ones, so the
 * order of drawing matters.
 */
#include "game/content/EffectArt.h"

#include <functional>
#include <iterator>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/render/TexturePainter.h"
#include "game/frame/Palette.h"

namespace {

// Along the line (x) by across it (y); the line is far longer than wide.
constexpr int kTileLength = 128;
// Half of this, 16, is the centre line that the line patterns are laid out around.
constexpr int kTileWidth = 32;
// White with no alpha, not black, so that filtering between clear and painted pixels does not
// darken the edges of a white shape.
constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 kWhite{1.0f};

// Runs `paint` before returning, so the callback is not kept. Apply comes after it, once all the
// strokes are in the texture.
std::shared_ptr<rn::Texture> Paint(const char* name, int width, int height, rn::WrapMode wrap,
                                   const std::function<void(rn::TexturePainter&)>& paint) {
    auto texture = std::make_shared<rn::Texture>(name, width, height, kClear);
    texture->SetWrapMode(wrap);
    rn::TexturePainter painter(*texture);
    paint(painter);
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<rn::Texture> EffectArt::DashLine() {
    static const auto texture =
        Paint("AimLineDash", kTileLength, kTileWidth, rn::WrapMode::Repeat, [](rn::TexturePainter& paint) {
            // The dash covers 96 of the 128 pixels and leaves 16 clear at each end, so repeated
            // tiles show gaps of 32 between dashes.
            paint.FillRect({16.0f, 6.0f}, {112.0f, 26.0f}, kWhite, 10.0f);
        });
    return texture;
}

std::shared_ptr<rn::Texture> EffectArt::KunaiLine() {
    static const auto texture =
        Paint("AimLineKunai", kTileLength, kTileWidth, rn::WrapMode::Repeat, [](rn::TexturePainter& paint) {
            // Two arrowheads per unit, pointing the way the kunai flies.
            for (const float tip : {56.0f, 120.0f}) {
                // The tips are 64 apart, half a tile, so the spacing stays even over the seam:
                // from 120 to the next tile's 56 + 128 = 184 is again 64. The third point lies 20
                // behind the tip, not 30, which notches the back and makes the polygon concave.
                paint.FillPolygon(
                    {{tip, 16.0f}, {tip - 30.0f, 30.0f}, {tip - 20.0f, 16.0f}, {tip - 30.0f, 2.0f}}, kWhite);
            }
        });
    return texture;
}

std::shared_ptr<rn::Texture> EffectArt::ElectricArc() {
    static const auto texture =
        Paint("ElectricArc", kTileLength, kTileWidth, rn::WrapMode::Repeat, [](rn::TexturePainter& paint) {
            // Ends at mid-width, so the tiles join into one bolt.
            const glm::vec2 bolt[] = {{0.0f, 16.0f},  {18.0f, 5.0f},  {36.0f, 25.0f},  {58.0f, 9.0f},
                                      {78.0f, 27.0f}, {100.0f, 6.0f}, {116.0f, 22.0f}, {128.0f, 16.0f}};
            // The wide faint pass goes first, so the thin opaque one ends up on top as a solid
            // core in its glow.
            for (const auto& [thickness, color] :
                 {std::pair{12.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.3f)}, std::pair{4.0f, kWhite}}) {
                for (std::size_t i = 0; i + 1 < std::size(bolt); ++i) {
                    paint.DrawLine(bolt[i], bolt[i + 1], thickness, color);
                }
            }
        });
    return texture;
}

std::shared_ptr<rn::Texture> EffectArt::RouteEnd() {
    static const auto texture = Paint("RouteEnd", 64, 64, rn::WrapMode::Clamp, [](rn::TexturePainter& paint) {
        const glm::vec2 center{32.0f, 32.0f};
        // Radius and thickness add up to 31, less than the 32 from the centre to the edge, so the
        // border stays clear and Clamp has no colour to smear outwards.
        paint.FillRing(center, 26.0f, 5.0f, kWhite);
        paint.FillCircle(center, 7.0f, kWhite);
    });
    return texture;
}

std::shared_ptr<rn::Texture> EffectArt::RouteStop() {
    static const auto texture =
        Paint("RouteStop", 64, 64, rn::WrapMode::Clamp, [](rn::TexturePainter& paint) {
            const glm::vec2 center{32.0f, 32.0f};
            paint.FillRing(center, 26.0f, 6.0f, kWhite);
            paint.DrawLine({14.0f, 32.0f}, {50.0f, 32.0f}, 8.0f, kWhite);
        });
    return texture;
}

std::shared_ptr<rn::Texture> EffectArt::KunaiEnd() {
    static const auto texture = Paint("KunaiEnd", 64, 64, rn::WrapMode::Clamp, [](rn::TexturePainter& paint) {
        paint.DrawLine({12.0f, 12.0f}, {52.0f, 52.0f}, 7.0f, kWhite);
        paint.DrawLine({12.0f, 52.0f}, {52.0f, 12.0f}, 7.0f, kWhite);
    });
    return texture;
}

std::shared_ptr<rn::Texture> EffectArt::StrikeRing() {
    static const auto texture =
        Paint("StrikeRing", 64, 64, rn::WrapMode::Clamp, [](rn::TexturePainter& paint) {
            const glm::vec2 center{32.0f, 32.0f};
            paint.FillRing(center, 28.0f, 5.0f, kWhite);
            // Each notch starts 30 pixels from the centre, at the ring, and runs in to 20.
            for (const glm::vec2 way :
                 {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
                paint.DrawLine(center + way * 30.0f, center + way * 20.0f, 5.0f, kWhite);
            }
        });
    return texture;
}

std::shared_ptr<rn::Texture> EffectArt::LikelyRing() {
    static const auto texture =
        Paint("LikelyRing", 64, 64, rn::WrapMode::Clamp, [](rn::TexturePainter& paint) {
            // Steps of 45 degrees give eight dashes of 25 with gaps of 20; the last starts at 315,
            // and 360 is left out because it would repeat the first.
            for (float from = 0.0f; from < 360.0f; from += 45.0f) {
                paint.DrawArc({32.0f, 32.0f}, 26.0f, from, from + 25.0f, 5.0f, kWhite);
            }
        });
    return texture;
}

std::shared_ptr<rn::Texture> EffectArt::MissRing() {
    static const auto texture = Paint("MissRing", 64, 64, rn::WrapMode::Clamp, [](rn::TexturePainter& paint) {
        paint.FillRing({32.0f, 32.0f}, 26.0f, 3.0f, kWhite);
        // Each end is 18 across and 18 up or down from the centre, about 25.5 pixels away, so the
        // stroke just reaches the ring.
        paint.DrawLine({14.0f, 50.0f}, {50.0f, 14.0f}, 4.0f, kWhite);
    });
    return texture;
}

std::shared_ptr<rn::Texture> EffectArt::Spirit() {
    static const auto texture = Paint("Spirit", 128, 160, rn::WrapMode::Clamp, [](rn::TexturePainter& paint) {
        // The glow is painted first so the body covers its middle. The head's circle spans x from
        // 26 to 102, the same as the rectangle below it, so the sides run on without a step.
        paint.FillCircle({64.0f, 84.0f}, 62.0f, {1.0f, 1.0f, 1.0f, 0.18f});
        paint.FillCircle({64.0f, 100.0f}, 38.0f, kWhite);
        paint.FillRect({26.0f, 44.0f}, {102.0f, 100.0f}, kWhite);
        // The hem: three bumps hanging down.
        for (const float x : {38.6f, 64.0f, 89.4f}) {
            // Three bumps of radius 12.7 are 76.2 wide together, which fills the body's 76 edge to
            // edge.
            paint.FillCircle({x, 44.0f}, 12.7f, kWhite);
        }
        const glm::vec4 ink{0.25f, 0.32f, 0.45f, 1.0f};
        for (const float x : {50.0f, 78.0f}) {
            // Angles from 200 to 340 take the bottom of the circle, which makes the lids curve
            // downwards.
            paint.DrawArc({x, 106.0f}, 8.0f, 200.0f, 340.0f, 4.0f, ink);
        }
        paint.DrawArc({64.0f, 92.0f}, 7.0f, 210.0f, 330.0f, 3.0f, ink);
    });
    return texture;
}

std::shared_ptr<rn::Texture> EffectArt::Coin() {
    static const auto texture = Paint("Coin", 64, 64, rn::WrapMode::Clamp, [](rn::TexturePainter& paint) {
        // Painted from back to front: the face is 6 pixels smaller in radius than the disc under
        // it, and what remains showing is the rim.
        paint.FillCircle({32.0f, 32.0f}, 30.0f, Palette::Rgb(196, 140, 30));
        paint.FillCircle({32.0f, 32.0f}, 24.0f, Palette::kGoldPaint);
        paint.FillRing({32.0f, 32.0f}, 16.0f, 3.0f, Palette::Rgb(214, 160, 40));
        paint.FillEllipse({24.0f, 42.0f}, {7.0f, 4.0f}, Palette::Rgb(255, 240, 180));
    });
    return texture;
}

const rn::Sprite& EffectArt::UnseenIcon() {
    static const rn::Sprite sprite =
        rn::Sprite::Create(Paint("UnseenIcon", 128, 128, rn::WrapMode::Clamp, [](rn::TexturePainter& paint) {
            const glm::vec4 shade{0.12f, 0.14f, 0.22f, 0.85f};
            paint.FillCircle({64.0f, 64.0f}, 60.0f, shade);
            // The eye: two arcs meeting at the corners, and the pupil.
            paint.DrawArc({64.0f, 34.0f}, 46.0f, 40.0f, 140.0f, 7.0f, kWhite);
            // 46 * sin 40° is about 29.6, so the upper arc ends at y = 34 + 29.6 = 63.6 and this
            // one at 94 - 29.6 = 64.4, both at x = 64 ± 35. Moving one centre or radius alone
            // would open the corners.
            paint.DrawArc({64.0f, 94.0f}, 46.0f, 220.0f, 320.0f, 7.0f, kWhite);
            paint.FillCircle({64.0f, 64.0f}, 12.0f, kWhite);
            // This stroke is twice as wide as the white one over it, leaving about 3.5 pixels of
            // shade on each side to set the slash off from the eye.
            paint.DrawLine({30.0f, 30.0f}, {98.0f, 98.0f}, 14.0f, shade);
            paint.DrawLine({32.0f, 32.0f}, {96.0f, 96.0f}, 7.0f, kWhite);
        }));
    return sprite;
}
