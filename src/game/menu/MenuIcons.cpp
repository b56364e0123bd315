/*
 * Paints the menu's cursors and sprites in code from lines, circles, arcs and polygons. Pictures
 * are held in function-local statics, so the first call of a method makes its picture and later
 * calls hand out a reference to the same one. Within a picture, later shapes cover earlier ones,
 * which is why outlines and backs come before fills and details. The y axis points up, and arc
 * angles are in degrees, counted from the right towards the top.
 */
#include "game/menu/MenuIcons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TexturePainter.h"
#include "game/content/PaintedSprite.h"
#include "game/content/HudIcons.h"

namespace {

// Half the side of a square sprite, used as its middle. Shapes given in plain numbers are laid out
// around 64, such as the shop's gem with x from 48 to 80, so they line up with kMid only while
// kPaintedSpriteSize is 128.
constexpr float kMid = kPaintedSpriteSize * 0.5f;

// Red, green, blue and alpha from 0 to 1. These shared colours are opaque; the translucent ones
// stand where they are used, in Shine.
constexpr glm::vec4 kInk{0.08f, 0.08f, 0.12f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kPaper{0.96f, 0.90f, 0.74f, 1.0f};
constexpr glm::vec4 kRed{0.86f, 0.18f, 0.20f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.18f, 1.0f};
constexpr glm::vec4 kDarkGold{0.70f, 0.48f, 0.06f, 1.0f};
constexpr glm::vec4 kSteel{0.78f, 0.82f, 0.90f, 1.0f};
constexpr glm::vec4 kGreen{0.25f, 0.72f, 0.35f, 1.0f};
constexpr glm::vec4 kBark{0.36f, 0.22f, 0.16f, 1.0f};
constexpr glm::vec4 kPetal{1.0f, 0.80f, 0.87f, 1.0f};
constexpr glm::vec4 kPetalDeep{0.96f, 0.56f, 0.70f, 1.0f};
constexpr glm::vec4 kPollen{1.0f, 0.90f, 0.45f, 1.0f};

// Paints five petals around the center, then the heart over them. All parts scale with size, and
// turn rotates the petals in radians. A petal reaches 0.55 + 0.50 = 1.05 times size from the
// center, so size 30 takes up a radius of 31.5 pixels.
void Blossom(rn::TexturePainter& paint, glm::vec2 center, float size, float turn) {
    for (int petal = 0; petal < 5; ++petal) {
        // Petals stand a fifth of a turn apart: with turn 0 they lie at 0, 72, 144, 216 and 288
        // degrees.
        const float angle = turn + static_cast<float>(petal) * 2.0f * std::numbers::pi_v<float> / 5.0f;
        const glm::vec2 at = center + glm::vec2(std::cos(angle), std::sin(angle)) * size * 0.55f;
        // The deep disc is 0.08 of size larger in radius than the pale one over it, which leaves a
        // rim of 2.4 pixels at size 30. Both are painted petal by petal, so a later petal overlaps
        // its neighbour, rim included.
        paint.FillCircle(at, size * 0.50f, kPetalDeep);
        paint.FillCircle(at, size * 0.42f, kPetal);
    }
    // The petals leave a small hole in the middle, as their discs stop 0.05 of size short of the
    // center; the heart closes it and so has to come last.
    paint.FillCircle(center, size * 0.28f, kPetalDeep);
    paint.FillCircle(center, size * 0.16f, kPollen);
}

}  // namespace

const std::shared_ptr<const rn::Texture>& MenuIcons::HandCursor() {
    static const std::shared_ptr<const rn::Texture> texture =
        PaintedTexture("CursorHand", 32, 32, [](rn::TexturePainter& p) {
            // Outline first, then the fill over it, so the parts read as one hand.
            for (const auto& [grow, color] : {std::pair{2.0f, kInk}, std::pair{0.0f, kWhite}}) {
                p.DrawLine({3.5f, 28.5f}, {13.0f, 19.0f}, 5.0f + grow, color);   // the pointing finger
                // The ink pass draws the palm with a radius of 9 and the white pass with 7.5,
                // leaving a rim of 1.5 pixels.
                p.FillCircle({19.0f, 12.5f}, 7.5f + grow * 0.75f, color);        // the palm
                p.DrawLine({11.0f, 11.0f}, {15.0f, 6.5f}, 4.5f + grow, color);   // the thumb
                p.DrawLine({20.0f, 21.0f}, {25.5f, 16.0f}, 4.5f + grow, color);  // the folded fingers
            }
        });
    return texture;
}

const std::shared_ptr<const rn::Texture>& MenuIcons::CrosshairCursor() {
    static const std::shared_ptr<const rn::Texture> texture =
        PaintedTexture("CursorCrosshair", 32, 32, [](rn::TexturePainter& p) {
            const glm::vec2 c{16.0f, 16.0f};
            // The wider ink pass must come first; in the other order it would cover the white one.
            for (const auto& [grow, color] : {std::pair{2.0f, kInk}, std::pair{0.0f, kWhite}}) {
                p.FillRing(c, 9.0f, 2.0f + grow, color);
                // Each arm ends 8 pixels from the middle, inside the ring's radius of 9, so that
                // arm and ring join.
                p.DrawLine({16.0f, 1.5f}, {16.0f, 8.0f}, 2.0f + grow, color);
                p.DrawLine({16.0f, 24.0f}, {16.0f, 30.5f}, 2.0f + grow, color);
                p.DrawLine({1.5f, 16.0f}, {8.0f, 16.0f}, 2.0f + grow, color);
                p.DrawLine({24.0f, 16.0f}, {30.5f, 16.0f}, 2.0f + grow, color);
                // A radius counts towards both sides, so the dot takes half of grow: ink of radius
                // 2.5 under white of 1.5.
                p.FillCircle(c, 1.5f + grow * 0.5f, color);
            }
        });
    return texture;
}

const Icons& MenuIcons::Currency() {
    static const Icons icons{HudIcons::Coin(), HudIcons::Gem()};
    return icons;
}

// The statics stand ahead of the switch, so the first call makes all four sprites whichever tab it
// asks for. Start breaks out to the final return, which also catches a value outside the enum, so
// a sprite is returned in every case.
const rn::Sprite& MenuIcons::Tab(MenuTabIndex::Tab tab) {
    static const rn::Sprite start = PaintedSprite("MenuTabStart", [](rn::TexturePainter& p) {
        // A shuriken.
        p.FillPolygon(rn::StarOutline({kMid, kMid}, 58.0f, 18.0f, 4), kInk);
        // Smaller than the ink star by 8 at the points and 4 at the notches, so ink shows as an
        // outline; the ink disc that follows makes the hole.
        p.FillPolygon(rn::StarOutline({kMid, kMid}, 50.0f, 14.0f, 4), kSteel);
        p.FillCircle({kMid, kMid}, 11.0f, kInk);
    });
    static const rn::Sprite scroll = PaintedSprite("MenuTabScroll", [](rn::TexturePainter& p) {
        p.FillRect({22, 30}, {106, 98}, kPaper, 6.0f);
        // The rods cover the paper's ends by 6 pixels on each side, so they are painted after it.
        p.FillRect({12, 22}, {28, 106}, kBark, 8.0f);
        p.FillRect({100, 22}, {116, 106}, kBark, 8.0f);
        p.DrawLine({40, 78}, {88, 78}, 5.0f, kInk);
        p.DrawLine({40, 64}, {80, 64}, 5.0f, kInk);
        p.DrawLine({40, 50}, {86, 50}, 5.0f, kInk);
        // The ribbon goes over the writing and sticks out 6 pixels beyond the paper, above and
        // below.
        p.FillRect({58, 24}, {70, 104}, kRed);
    });
    static const rn::Sprite shop = PaintedSprite("MenuTabShop", [](rn::TexturePainter& p) {
        // The handle is the upper half of a circle centred at y 84. The bag reaches up to 86 and
        // is painted next, so it hides the handle's ends.
        p.DrawArc({kMid, 84.0f}, 22.0f, 0.0f, 180.0f, 9.0f, kBark);
        p.FillRect({22, 12}, {106, 86}, kGold, 14.0f);
        p.FillRect({22, 70}, {106, 86}, kDarkGold, 6.0f);
        p.FillPolygon({{64, 24}, {48, 44}, {64, 62}, {80, 44}}, {0.20f, 0.78f, 0.95f, 1.0f});
    });
    static const rn::Sprite task = PaintedSprite("MenuTabTask", [](rn::TexturePainter& p) {
        p.FillRect({24, 10}, {104, 112}, kPaper, 10.0f);
        p.FillRect({46, 104}, {82, 120}, kBark, 5.0f);
        for (int row = 0; row < 3; ++row) {
            // Rows go down the page at y 82, 56 and 30. The two strokes of a tick meet at its
            // lowest point, {44, 74} in the first row.
            const float y = 82.0f - static_cast<float>(row) * 26.0f;
            p.DrawLine({36, y}, {44, y - 8}, 6.0f, kGreen);
            p.DrawLine({44, y - 8}, {56, y + 8}, 6.0f, kGreen);
            p.DrawLine({64, y}, {92, y}, 6.0f, kInk);
        }
    });
    switch (tab) {
        case MenuTabIndex::Tab::Scroll:
            return scroll;
        case MenuTabIndex::Tab::Shop:
            return shop;
        case MenuTabIndex::Tab::Task:
            return task;
        case MenuTabIndex::Tab::Start:
            break;
    }
    return start;
}

const rn::Sprite& MenuIcons::LevelStar() {
    static const rn::Sprite sprite = PaintedSprite("MenuLevelStar", [](rn::TexturePainter& p) {
        // Both stars are centred 4 below the middle, because an upright five-pointed star of
        // radius 62 reaches 62 up but only about 50 down. They need the same centre, or the dark
        // rim becomes uneven.
        p.FillPolygon(rn::StarOutline({kMid, kMid - 4.0f}, 62.0f, 27.0f, 5), kDarkGold);
        p.FillPolygon(rn::StarOutline({kMid, kMid - 4.0f}, 52.0f, 22.0f, 5), kGold);
    });
    return sprite;
}

const rn::Sprite& MenuIcons::Trash() {
    static const rn::Sprite sprite = PaintedSprite("MenuTrash", [](rn::TexturePainter& p) {
        // The body narrows from 68 pixels at the top to 52 at the bottom, and a gap of 4 separates
        // it from the lid at y 96.
        p.FillPolygon({{30, 92}, {98, 92}, {90, 12}, {38, 12}}, kWhite);
        p.FillRect({20, 96}, {108, 108}, kWhite, 5.0f);
        p.FillRect({50, 106}, {78, 118}, kWhite, 4.0f);
        for (const float x : {50.0f, 64.0f, 78.0f}) {
            p.DrawLine({x, 26}, {x, 80}, 5.0f, {0.55f, 0.20f, 0.22f, 1.0f});
        }
    });
    return sprite;
}

const rn::Sprite& MenuIcons::Power() {
    static const rn::Sprite sprite = PaintedSprite("MenuPower", [](rn::TexturePainter& p) {
        // The end angle runs past 360 so that the arc goes the long way round: 120 to 420 covers
        // 300 degrees and leaves a gap from 60 to 120, at the top, for the bar.
        p.DrawArc({kMid, 58.0f}, 38.0f, 120.0f, 420.0f, 12.0f, kWhite);
        p.DrawLine({kMid, 60.0f}, {kMid, 112.0f}, 12.0f, kWhite);
    });
    return sprite;
}

const rn::Sprite& MenuIcons::Speaker() {
    static const rn::Sprite sprite = PaintedSprite("MenuSpeaker", [](rn::TexturePainter& p) {
        // The outline bends inwards at {44, 48} and {44, 80}, so FillPolygon has to cope with a
        // concave shape, as it does for the stars.
        p.FillPolygon({{22, 48}, {44, 48}, {70, 24}, {70, 104}, {44, 80}, {22, 80}}, kWhite);
        // Both waves are centred on the right edge of the cone and open 50 degrees above and below
        // the horizontal.
        p.DrawArc({70.0f, kMid}, 20.0f, -50.0f, 50.0f, 8.0f, kWhite);
        p.DrawArc({70.0f, kMid}, 36.0f, -50.0f, 50.0f, 8.0f, kWhite);
    });
    return sprite;
}

const rn::Sprite& MenuIcons::SpeakerMuted() {
    static const rn::Sprite sprite = PaintedSprite("MenuSpeakerMuted", [](rn::TexturePainter& p) {
        // The same points as in Speaker. Change both together, or the loudspeaker jumps when one
        // icon replaces the other.
        p.FillPolygon({{22, 48}, {44, 48}, {70, 24}, {70, 104}, {44, 80}, {22, 80}}, kWhite);
        p.DrawLine({80, 44}, {112, 84}, 9.0f, kWhite);
        p.DrawLine({80, 84}, {112, 44}, 9.0f, kWhite);
    });
    return sprite;
}

const rn::Sprite& MenuIcons::Close() {
    static const rn::Sprite sprite = PaintedSprite("MenuClose", [](rn::TexturePainter& p) {
        p.DrawLine({30, 30}, {98, 98}, 16.0f, kWhite);
        p.DrawLine({30, 98}, {98, 30}, 16.0f, kWhite);
    });
    return sprite;
}

const rn::Sprite& MenuIcons::Badge() {
    static const rn::Sprite sprite = PaintedSprite("MenuBadge", [](rn::TexturePainter& p) {
        p.FillCircle({kMid, kMid}, 60.0f, kWhite);
        p.FillCircle({kMid, kMid}, 52.0f, kRed);
        p.DrawLine({kMid, 52.0f}, {kMid, 96.0f}, 16.0f, kWhite);
        // With y pointing up, the dot at 32 lies below the bar, which ends at 52.
        p.FillCircle({kMid, 32.0f}, 9.0f, kWhite);
    });
    return sprite;
}

const rn::Sprite& MenuIcons::Shine() {
    static const rn::Sprite sprite = PaintedSprite("MenuShine", [](rn::TexturePainter& p) {
        constexpr int kRays = 12;
        for (int ray = 0; ray < kRays; ++ray) {
            const float angle = static_cast<float>(ray) * 2.0f * std::numbers::pi_v<float> / kRays;
            // Half a ray's width, 7.5 degrees. Rays are 15 degrees wide and start every 30, so the
            // gaps are as wide as the rays; ray 1 spans 22.5 to 37.5 degrees. As they do not
            // overlap, their translucent colour is not laid on twice.
            const float half = std::numbers::pi_v<float> / kRays * 0.5f;
            const glm::vec2 c{kMid, kMid};
            p.FillPolygon({c, c + 64.0f * glm::vec2(std::cos(angle - half), std::sin(angle - half)),
                           c + 64.0f * glm::vec2(std::cos(angle + half), std::sin(angle + half))},
                          {1.0f, 0.95f, 0.70f, 0.55f});
        }
        p.FillCircle({kMid, kMid}, 30.0f, {1.0f, 0.97f, 0.80f, 0.45f});
    });
    return sprite;
}

const rn::Sprite& MenuIcons::SakuraBranch() {
    static const rn::Sprite sprite =
        rn::Sprite::Create(PaintedTexture("MenuSakura", 512, 320, [](rn::TexturePainter& p) {
            // The bough from the right edge, thinning as it goes.
            const std::vector<glm::vec2> bough{{512, 300}, {420, 262}, {330, 246},
                                               {230, 212}, {140, 196}, {52, 160}};
            // Comparing i + 1 avoids size() - 1, which would wrap around for an empty list. The
            // five pieces are 22, 19, 16, 13 and 10 wide; a ninth piece would come out negative.
            for (std::size_t i = 0; i + 1 < bough.size(); ++i) {
                p.DrawLine(bough[i], bough[i + 1], 22.0f - 3.0f * static_cast<float>(i), kBark);
            }
            // Start and end of each twig. The first five start at a point of the bough and the
            // last at the end of the first twig, so moving one of those points means moving its
            // twigs too.
            const std::vector<std::pair<glm::vec2, glm::vec2>> twigs{
                {{420, 262}, {392, 200}}, {{330, 246}, {300, 300}}, {{330, 246}, {312, 176}},
                {{230, 212}, {196, 150}}, {{140, 196}, {118, 250}}, {{392, 200}, {360, 140}}};
            for (const auto& [from, to] : twigs) {
                p.DrawLine(from, to, 7.0f, kBark);
            }
            // Position in x and y, size in z. They are painted after the wood, and each twig's end
            // has a blossom within 4 pixels that covers it.
            const std::vector<glm::vec3> blossoms{
                {470, 250, 30}, {392, 196, 34}, {360, 136, 28}, {300, 302, 30}, {312, 172, 32},
                {262, 230, 26}, {196, 146, 32}, {170, 212, 24}, {118, 252, 30}, {92, 176, 28},
                {52, 158, 30},  {440, 292, 22}, {230, 196, 20}, {150, 160, 18}, {28, 130, 18}};
            float turn = 0.0f;
            for (const glm::vec3& blossom : blossoms) {
                Blossom(p, {blossom.x, blossom.y}, blossom.z, turn);
                // 0.9 radians is about 52 degrees, not a multiple of the 72 between petals, so
                // successive blossoms look different.
                turn += 0.9f;
            }
        }));
    return sprite;
}
