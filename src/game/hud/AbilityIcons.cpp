/*
 * Paints the badges and offer pictures with shapes and finds an ability's picture by name. Each
 * painting function keeps its sprite in a local static, so the painting is set up on the first
 * call and later calls return a reference to the same sprite. Named works the other way round,
 * from the name an event carries back to a HUD picture.
 */
#include "game/hud/AbilityIcons.h"

#include <cmath>
#include <numbers>

#include "engine/render/TexturePainter.h"
#include "game/content/HudIcons.h"
#include "game/content/PaintedSprite.h"
#include "game/frame/AbilityTipe.h"
#include "game/frame/Palette.h"
#include "game/menu/ScrollContainer.h"

namespace {

// Follows kPaintedSpriteSize, while the literal coordinates below do not, so changing that size
// would shift the two against each other.
constexpr glm::vec2 kMid{kPaintedSpriteSize * 0.5f, kPaintedSpriteSize * 0.5f};

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kSlate{0.30f, 0.33f, 0.42f, 1.0f};
constexpr glm::vec4 kTeal{0.15f, 0.70f, 0.80f, 1.0f};
constexpr glm::vec4 kViolet{0.62f, 0.38f, 0.95f, 1.0f};
constexpr glm::vec4 kRed{0.88f, 0.22f, 0.22f, 1.0f};

// Angles are in degrees and the result is already offset from the middle: radius 44 at 40 degrees
// lies about (33.7, 28.3) from kMid.
glm::vec2 OnCircle(float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return kMid + radius * glm::vec2(std::cos(radians), std::sin(radians));
}

}  // namespace

const rn::Sprite& AbilityIcons::NotOwned() {
    static const rn::Sprite sprite = PaintedSprite("AbilityNotOwned", [](rn::TexturePainter& paint) {
        // The scroll still to be had: grey paper between two rods.
        paint.FillCircle(kMid, 60.0f, kSlate);
        paint.FillRect({38, 34}, {90, 94}, {0.78f, 0.80f, 0.86f, 1.0f}, 4.0f);
        // Drawn after the paper to cover its ends: a rod 10 thick at 96 spans 91 to 101, over the
        // edge at 94, and the one at 32 spans 27 to 37, over the edge at 34.
        paint.DrawLine({30, 96}, {98, 96}, 10.0f, {0.50f, 0.53f, 0.62f, 1.0f});
        paint.DrawLine({30, 32}, {98, 32}, 10.0f, {0.50f, 0.53f, 0.62f, 1.0f});
        paint.DrawLine({48, 76}, {80, 76}, 5.0f, kSlate);
        paint.DrawLine({48, 62}, {80, 62}, 5.0f, kSlate);
        paint.DrawLine({48, 48}, {72, 48}, 5.0f, kSlate);
    });
    return sprite;
}

const rn::Sprite& AbilityIcons::Owned() {
    static const rn::Sprite sprite = PaintedSprite(
        "AbilityOwned", [](rn::TexturePainter& paint) { HudIcons::PaintTick(paint, Palette::kOwned); });
    return sprite;
}

const rn::Sprite& AbilityIcons::ResetPosition() {
    static const rn::Sprite sprite = PaintedSprite("OfferResetPosition", [](rn::TexturePainter& paint) {
        // A round arrow about the spot the ninja stands on.
        paint.DrawArc(kMid, 44.0f, 40.0f, 320.0f, 12.0f, kTeal);
        // Radius 44 and angle 40 repeat the arc's numbers so that the arrowhead sits on its end;
        // change them together.
        const glm::vec2 tip = OnCircle(44.0f, 40.0f);
        paint.FillPolygon(
            {tip + glm::vec2(-22.0f, 4.0f), tip + glm::vec2(12.0f, 22.0f), tip + glm::vec2(10.0f, -16.0f)},
            kTeal);
        paint.FillCircle(kMid, 16.0f, kRed);
    });
    return sprite;
}

const rn::Sprite& AbilityIcons::Infinity() {
    static const rn::Sprite sprite = PaintedSprite("OfferInfinity", [](rn::TexturePainter& paint) {
        // The centres are 48 apart, twice the radius, so the two circles meet at x = 64 (40 + 24
        // and 88 - 24).
        paint.FillRing({40, 64}, 24.0f, 11.0f, kViolet);
        paint.FillRing({88, 64}, 24.0f, 11.0f, kViolet);
    });
    return sprite;
}

const rn::Sprite& AbilityIcons::Advert() {
    static const rn::Sprite sprite = PaintedSprite("OfferAdvert", [](rn::TexturePainter& paint) {
        paint.FillRect({10, 24}, {118, 104}, kWhite, 18.0f);
        paint.FillPolygon({{50, 42}, {50, 86}, {88, 64}}, kRed);
    });
    return sprite;
}

// Compares names only, and only against the HUD's ability pictures, not the badges and offers
// above. Callers must handle null for any other name.
const rn::Sprite* AbilityIcons::Named(const Sprite& named) {
    for (const AbilityTipe ability : EnumList<AbilityTipe>::values) {
        const rn::Sprite& picture = HudIcons::Ability(ability);
        if (IconName(picture) == named) {
            return &picture;
        }
    }
    return nullptr;
}
