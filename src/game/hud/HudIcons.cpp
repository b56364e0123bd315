/*
 * Paints the coin, the gem, the ability pictures and the panel with shape calls. Each sprite is a
 * function-local static: its painter runs on the first call, and later calls return a reference to
 * the same object. Within a picture the shapes go from back to front, so the order of the paint
 * calls matters.
 */
#include "game/hud/HudIcons.h"

#include "engine/render/TexturePainter.h"
#include "game/content/PaintedSprite.h"

namespace {

constexpr float kHalf = kPaintedSpriteSize * 0.5f;

}  // namespace

const rn::Sprite& HudIcons::Coin() {
    static const rn::Sprite sprite = PaintedSprite("HudCoin", [](rn::TexturePainter& paint) {
        paint.FillCircle({kHalf, kHalf}, 60.0f, {0.78f, 0.52f, 0.05f, 1.0f});
        // Radius 50 over the darker disc of radius 60 leaves a rim 10 wide.
        paint.FillCircle({kHalf, kHalf}, 50.0f, {1.0f, 0.80f, 0.15f, 1.0f});
        paint.FillRing({kHalf, kHalf}, 36.0f, 5.0f, {0.85f, 0.60f, 0.08f, 1.0f});
    });
    return sprite;
}

const rn::Sprite& HudIcons::Gem() {
    static const rn::Sprite sprite = PaintedSprite("HudGem", [](rn::TexturePainter& paint) {
        // A cut stone seen from the side: a flat crown over a pointed pavilion.
        paint.FillPolygon({{8, 84}, {36, 118}, {92, 118}, {120, 84}, {64, 8}}, {0.10f, 0.62f, 0.85f, 1.0f});
        // y grows upwards: the crown spans 84 to 118 and the stone's point is at 8. This triangle
        // covers the outline's part below 84 with a lighter blue.
        paint.FillPolygon({{8, 84}, {120, 84}, {64, 8}}, {0.20f, 0.78f, 0.95f, 1.0f});
        paint.FillPolygon({{36, 118}, {64, 84}, {92, 118}}, {0.65f, 0.95f, 1.0f, 1.0f});
    });
    return sprite;
}

// The first call paints all three pictures, whichever ability it asks for, since the statics stand
// before the switch.
const rn::Sprite& HudIcons::Ability(AbilityTipe ability) {
    static const rn::Sprite sword = PaintedSprite("HudSword", [](rn::TexturePainter& paint) {
        paint.DrawLine({30, 30}, {112, 112}, 14.0f, {0.86f, 0.89f, 0.94f, 1.0f});
        // The crossguard runs at right angles to the blade and meets its line at (32, 32), just
        // past the blade's lower end at (30, 30).
        paint.DrawLine({18, 46}, {46, 18}, 10.0f, {0.80f, 0.62f, 0.20f, 1.0f});
        paint.DrawLine({12, 12}, {30, 30}, 12.0f, {0.35f, 0.20f, 0.12f, 1.0f});
    });
    static const rn::Sprite kunai = PaintedSprite("HudKunai", [](rn::TexturePainter& paint) {
        paint.FillPolygon({{118, 118}, {62, 86}, {50, 74}, {42, 66}, {86, 62}}, {0.80f, 0.84f, 0.90f, 1.0f});
        paint.DrawLine({24, 24}, {50, 50}, 9.0f, {0.25f, 0.22f, 0.30f, 1.0f});
        paint.FillRing({18, 18}, 10.0f, 4.0f, {0.25f, 0.22f, 0.30f, 1.0f});
    });
    static const rn::Sprite smokeBomb = PaintedSprite("HudSmokeBomb", [](rn::TexturePainter& paint) {
        paint.FillCircle({58, 54}, 44.0f, {0.18f, 0.19f, 0.24f, 1.0f});
        paint.FillCircle({44, 70}, 12.0f, {0.45f, 0.47f, 0.55f, 1.0f});
        paint.DrawLine({84, 86}, {104, 108}, 7.0f, {0.55f, 0.40f, 0.25f, 1.0f});
        paint.FillCircle({108, 112}, 10.0f, {1.0f, 0.65f, 0.10f, 1.0f});
    });
    switch (ability) {
        case AbilityTipe::Knife:
            return kunai;
        case AbilityTipe::SmokeBomb:
            return smokeBomb;
        // Attack leaves the switch for the return below, which also answers any value without a
        // case.
        case AbilityTipe::Attack:
            break;
    }
    return sword;
}

const rn::Sprite& HudIcons::Panel() {
    // One value both rounds the painted corners and sets the sprite's border, so the curves lie
    // wholly in the parts that are not stretched; change the two together.
    constexpr float kCorner = 32.0f;
    static const rn::Sprite sprite = PaintedSprite(
        "HudPanel",
        [](rn::TexturePainter& paint) {
            paint.FillRect({0, 0}, {kPaintedSpriteSize, kPaintedSpriteSize}, glm::vec4(1.0f), kCorner);
        },
        glm::vec4(kCorner));
    return sprite;
}
