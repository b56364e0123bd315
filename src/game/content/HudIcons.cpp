/*
 * Paints the interface's pictures from circles, lines and polygons, each on first request, and
 * keeps them in function statics, so later calls return the same sprite by reference. Within a
 * picture later shapes cover earlier ones, which makes the order of the calls part of the drawing:
 * rims and dark outlines go first, details last. Coordinates grow upwards in y.
 */
#include "game/content/HudIcons.h"

#include "engine/render/TexturePainter.h"
#include "game/content/PaintedSprite.h"

namespace {

// Many shapes below use plain numbers centred on 64, which agree with kHalf only while the sprite
// is 128 across.
constexpr float kHalf = kPaintedSpriteSize * 0.5f;
constexpr glm::vec4 kInk{0.08f, 0.08f, 0.12f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

const rn::Sprite& HudIcons::Coin() {
    static const rn::Sprite sprite = PaintedSprite("HudCoin", [](rn::TexturePainter& paint) {
        // The larger dark disc stays visible as a rim 10 wide around the brighter one.
        paint.FillCircle({kHalf, kHalf}, 60.0f, {0.78f, 0.52f, 0.05f, 1.0f});
        paint.FillCircle({kHalf, kHalf}, 50.0f, {1.0f, 0.80f, 0.15f, 1.0f});
        paint.FillRing({kHalf, kHalf}, 36.0f, 5.0f, {0.85f, 0.60f, 0.08f, 1.0f});
    });
    return sprite;
}

const rn::Sprite& HudIcons::Gem() {
    static const rn::Sprite sprite = PaintedSprite("HudGem", [](rn::TexturePainter& paint) {
        // A cut stone seen from the side: a flat crown over a pointed pavilion.
        paint.FillPolygon({{8, 84}, {36, 118}, {92, 118}, {120, 84}, {64, 8}}, {0.10f, 0.62f, 0.85f, 1.0f});
        // Covers everything below the girdle at y = 84, leaving the darker base colour only in the
        // crown.
        paint.FillPolygon({{8, 84}, {120, 84}, {64, 8}}, {0.20f, 0.78f, 0.95f, 1.0f});
        // The bright facet leaves a darker triangle on either side of it, which makes the crown
        // look cut.
        paint.FillPolygon({{36, 118}, {64, 84}, {92, 118}}, {0.65f, 0.95f, 1.0f, 1.0f});
    });
    return sprite;
}

// The first call paints all three pictures, whichever ability is asked for.
const rn::Sprite& HudIcons::Ability(AbilityTipe ability) {
    // Each has a pale part and a bright one, so it reads on the dark ability plates and the light field.
    static const rn::Sprite sword = PaintedSprite("HudSword", [](rn::TexturePainter& paint) {
        paint.DrawLine({30, 30}, {112, 112}, 14.0f, {0.86f, 0.89f, 0.94f, 1.0f});
        // The guard runs across the blade's diagonal and meets it at (32, 32), just past the
        // blade's lower end.
        paint.DrawLine({18, 46}, {46, 18}, 10.0f, {0.80f, 0.62f, 0.20f, 1.0f});
        paint.DrawLine({12, 12}, {30, 30}, 12.0f, {0.62f, 0.20f, 0.16f, 1.0f});
    });
    static const rn::Sprite kunai = PaintedSprite("HudKunai", [](rn::TexturePainter& paint) {
        paint.FillPolygon({{118, 118}, {62, 86}, {50, 74}, {42, 66}, {86, 62}}, {0.80f, 0.84f, 0.90f, 1.0f});
        // A red-wrapped grip and a steel ring.
        paint.DrawLine({24, 24}, {50, 50}, 11.0f, {0.78f, 0.22f, 0.20f, 1.0f});
        paint.FillRing({18, 18}, 10.0f, 5.0f, {0.80f, 0.84f, 0.90f, 1.0f});
    });
    static const rn::Sprite smokeBomb = PaintedSprite("HudSmokeBomb", [](rn::TexturePainter& paint) {
        paint.FillCircle({58, 54}, 48.0f, {0.62f, 0.65f, 0.74f, 1.0f});
        paint.FillCircle({58, 54}, 42.0f, {0.22f, 0.23f, 0.29f, 1.0f});
        paint.FillCircle({44, 70}, 12.0f, {0.55f, 0.57f, 0.66f, 1.0f});
        // The fuse starts about 47 from the bomb's centre, inside the 48 radius, so no gap shows;
        // the spark then covers its far end.
        paint.DrawLine({88, 90}, {104, 108}, 8.0f, {0.80f, 0.62f, 0.40f, 1.0f});
        paint.FillCircle({108, 112}, 12.0f, {1.0f, 0.65f, 0.10f, 1.0f});
    });
    switch (ability) {
        case AbilityTipe::Knife:
            return kunai;
        case AbilityTipe::SmokeBomb:
            return smokeBomb;
        // Leaves the switch for the sword below, which is also what a value without a case would
        // get.
        case AbilityTipe::Attack:
            break;
    }
    return sword;
}

// The corner radius doubles as the sprite's border, so the rounded part lies wholly within the
// border; change both together through kCorner.
const rn::Sprite& HudIcons::Panel() {
    constexpr float kCorner = 32.0f;
    static const rn::Sprite sprite = PaintedSprite(
        "HudPanel",
        [](rn::TexturePainter& paint) {
            paint.FillRect({0, 0}, {kPaintedSpriteSize, kPaintedSpriteSize}, glm::vec4(1.0f), kCorner);
        },
        glm::vec4(kCorner));
    return sprite;
}

const rn::Sprite& HudIcons::Lock() {
    static const rn::Sprite sprite = PaintedSprite("HudLock", [](rn::TexturePainter& paint) {
        // Dark and a little larger first, so the lock reads on any plate.
        paint.DrawArc({64, 74}, 28.0f, 0.0f, 180.0f, 22.0f, kInk);
        paint.DrawLine({36, 74}, {36, 62}, 22.0f, kInk);
        paint.DrawLine({92, 74}, {92, 62}, 22.0f, kInk);
        paint.FillRect({16, 6}, {112, 82}, kInk, 16.0f);
        const glm::vec4 steel{0.82f, 0.85f, 0.92f, 1.0f};
        paint.DrawArc({64, 74}, 28.0f, 0.0f, 180.0f, 12.0f, steel);
        paint.DrawLine({36, 74}, {36, 62}, 12.0f, steel);
        paint.DrawLine({92, 74}, {92, 62}, 12.0f, steel);
        // Painted after the steel so that it hides the feet of the shackle, which reach down to y
        // = 62. The dark body shows 6 beyond it on every side.
        paint.FillRect({22, 12}, {106, 76}, {1.0f, 0.78f, 0.16f, 1.0f}, 12.0f);
        paint.FillCircle({64, 50}, 10.0f, kInk);
        paint.DrawLine({64, 46}, {64, 28}, 8.0f, kInk);
    });
    return sprite;
}

// Paints onto whatever the caller has already drawn and does not clear it first.
void HudIcons::PaintTick(rn::TexturePainter& paint, glm::vec4 color) {
    const auto strokes = [&paint](float thickness, glm::vec4 strokeColor) {
        paint.DrawLine({22, 66}, {50, 36}, thickness, strokeColor);
        paint.DrawLine({50, 36}, {106, 98}, thickness, strokeColor);
    };
    // Both strokes go down in ink before either is coloured; finishing one stroke at a time would
    // lay the second's ink over the first's colour at the joint (50, 36). The widths 28 and 16
    // leave an outline of 6 on each side.
    strokes(28.0f, kInk);
    strokes(16.0f, color);
}

const rn::Sprite& HudIcons::Tick() {
    static const rn::Sprite sprite =
        PaintedSprite("HudTick", [](rn::TexturePainter& paint) { PaintTick(paint, kWhite); });
    return sprite;
}

// The strokes are 10 wide and centred 10 from the edge, so they cover 5 to 15, well inside the
// border of 24 that holds the corners.
const rn::Sprite& HudIcons::SelectionFrame() {
    constexpr float kInset = 10.0f;
    constexpr float kFar = kPaintedSpriteSize - kInset;
    static const rn::Sprite sprite = PaintedSprite(
        "HudSelectionFrame",
        [](rn::TexturePainter& paint) {
            // Round stroke ends make the corners.
            paint.DrawLine({kInset, kInset}, {kFar, kInset}, 10.0f, kWhite);
            paint.DrawLine({kFar, kInset}, {kFar, kFar}, 10.0f, kWhite);
            paint.DrawLine({kFar, kFar}, {kInset, kFar}, 10.0f, kWhite);
            paint.DrawLine({kInset, kFar}, {kInset, kInset}, 10.0f, kWhite);
        },
        glm::vec4(24.0f));
    return sprite;
}

const rn::Sprite& HudIcons::Plus() {
    static const rn::Sprite sprite = PaintedSprite("HudPlus", [](rn::TexturePainter& paint) {
        paint.FillCircle({kHalf, kHalf}, 60.0f, {0.72f, 0.48f, 0.06f, 1.0f});
        paint.FillCircle({kHalf, kHalf}, 52.0f, {1.0f, 0.78f, 0.16f, 1.0f});
        // White bars of equal length, 34 to 94, cross at the disc's centre.
        paint.DrawLine({64, 34}, {64, 94}, 16.0f, kWhite);
        paint.DrawLine({34, 64}, {94, 64}, 16.0f, kWhite);
    });
    return sprite;
}

const rn::Sprite& HudIcons::Pause() {
    static const rn::Sprite sprite = PaintedSprite("HudPause", [](rn::TexturePainter& paint) {
        // Two bars 26 wide with 16 between them, mirrored about x = 64.
        paint.FillRect({30, 22}, {56, 106}, kWhite, 8.0f);
        paint.FillRect({72, 22}, {98, 106}, kWhite, 8.0f);
    });
    return sprite;
}

const rn::Sprite& HudIcons::Exit() {
    static const rn::Sprite sprite = PaintedSprite("HudExit", [](rn::TexturePainter& paint) {
        // An open door frame with an arrow leaving through it.
        paint.DrawLine({60, 16}, {20, 16}, 10.0f, kWhite);
        paint.DrawLine({20, 16}, {20, 112}, 10.0f, kWhite);
        paint.DrawLine({20, 112}, {60, 112}, 10.0f, kWhite);
        // The shaft begins inside the frame, whose right side is left open, and runs to x = 100,
        // under the arrowhead that starts at 88, so the two join without a gap.
        paint.DrawLine({46, 64}, {100, 64}, 14.0f, kWhite);
        paint.FillPolygon({{88, 92}, {120, 64}, {88, 36}}, kWhite);
    });
    return sprite;
}
