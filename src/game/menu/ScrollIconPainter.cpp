/*
 * Paints a scroll's picture from plain shapes: first the paper with its rods, knobs and seal, then
 * one sign on top. PaintScrollIcon hands both steps to PaintedSprite as a single lambda, and both
 * draw on the same painter with colours from the recipe. Later shapes cover earlier ones, so the
 * order of the calls is part of the picture.
 */
#include "game/menu/ScrollIconPainter.h"

#include "engine/render/TexturePainter.h"
#include "game/content/PaintedSprite.h"

namespace {

constexpr glm::vec2 kCenter{64.0f, 64.0f};
constexpr glm::vec4 kWood{0.45f, 0.28f, 0.14f, 1.0f};

void PaintPaper(rn::TexturePainter& paint, const ScrollIconRecipe& recipe) {
    const glm::vec4 paper(recipe.paper, 1.0f);
    const glm::vec4 ribbon(recipe.ribbon, 1.0f);
    paint.FillRect({28, 16}, {100, 112}, paper, 6.0f);
    // The rods come after the paper to cover its edges: at y = 17 the rod spans 10 to 24, while
    // the paper starts at 16. The knobs reach 4 units over each end of the rod, which runs from x
    // = 20 to 108.
    for (const float y : {17.0f, 111.0f}) {
        paint.FillRect({20, y - 7.0f}, {108, y + 7.0f}, kWood, 7.0f);
        paint.FillCircle({16, y}, 8.0f, ribbon);
        paint.FillCircle({112, y}, 8.0f, ribbon);
    }
    paint.FillCircle({90, 30}, 7.0f, ribbon);
}

void PaintSymbol(rn::TexturePainter& paint, const ScrollIconRecipe& recipe) {
    const glm::vec4 ink(recipe.ink, 1.0f);
    const glm::vec4 paper(recipe.paper, 1.0f);
    const glm::vec4 ribbon(recipe.ribbon, 1.0f);
    switch (recipe.symbol) {
        case ScrollSymbol::Wind:  // speed lines behind a chevron
            paint.DrawLine({40, 78}, {66, 78}, 6.0f, ink);
            paint.DrawLine({36, 64}, {62, 64}, 6.0f, ink);
            paint.DrawLine({40, 50}, {66, 50}, 6.0f, ink);
            paint.DrawLine({74, 82}, {90, 64}, 8.0f, ink);
            paint.DrawLine({90, 64}, {74, 46}, 8.0f, ink);
            break;
        case ScrollSymbol::Arrow:  // a route stretched both ways
            // The shaft runs 4 units into each head, whose bases lie at x = 48 and 80, so no gap
            // shows at the joints.
            paint.DrawLine({44, 64}, {84, 64}, 6.0f, ink);
            paint.FillPolygon({{34, 64}, {48, 76}, {48, 52}}, ink);
            paint.FillPolygon({{94, 64}, {80, 76}, {80, 52}}, ink);
            break;
        case ScrollSymbol::Eye:  // an eye struck out: the guards see less far
            paint.FillEllipse(kCenter, {28, 16}, ink);
            // The smaller ellipse in paper colour hollows the first into a rim about 5 units wide;
            // the pupil must follow, or this would cover it.
            paint.FillEllipse(kCenter, {23, 11}, paper);
            paint.FillCircle(kCenter, 9.0f, ink);
            paint.DrawLine({40, 42}, {88, 86}, 5.0f, ribbon);
            break;
        case ScrollSymbol::Blade:  // a sword and a plus: one more strike
            paint.DrawLine({50, 50}, {88, 88}, 8.0f, ink);
            paint.DrawLine({40, 58}, {58, 40}, 6.0f, ink);
            paint.DrawLine({38, 38}, {48, 48}, 7.0f, kWood);
            paint.DrawLine({40, 86}, {56, 86}, 5.0f, ribbon);
            paint.DrawLine({48, 78}, {48, 94}, 5.0f, ribbon);
            break;
        case ScrollSymbol::Ricochet:  // a route bouncing between walls
            paint.DrawLine({36, 44}, {50, 82}, 5.0f, ink);
            paint.DrawLine({50, 82}, {64, 46}, 5.0f, ink);
            paint.DrawLine({64, 46}, {78, 78}, 5.0f, ink);
            paint.FillPolygon({{86, 94}, {70, 80}, {84, 74}}, ink);
            break;
        case ScrollSymbol::Kunai:  // a leaf blade, a wrapped grip and a ring
            paint.FillPolygon({{90, 90}, {60, 74}, {58, 58}, {74, 60}}, ink);
            paint.DrawLine({44, 44}, {58, 58}, 6.0f, kWood);
            paint.FillRing({39, 39}, 6.0f, 3.0f, ink);
            break;
        case ScrollSymbol::Bomb:  // a round bomb with a lit fuse
            paint.FillCircle({60, 58}, 20.0f, ink);
            paint.FillCircle({53, 65}, 5.0f, paper);
            // The fuse starts about 18 units from the body's centre, inside its radius of 20, so
            // the two join.
            paint.DrawLine({72, 72}, {82, 84}, 4.0f, kWood);
            paint.FillCircle({84, 87}, 5.0f, ribbon);
            break;
    }
}

}  // namespace

rn::Sprite PaintScrollIcon(const std::string& name, const ScrollIconRecipe& recipe) {
    // The recipe is borrowed by reference, so the painting has to run while the caller's recipe is
    // alive.
    return PaintedSprite(name, [&recipe](rn::TexturePainter& paint) {
        PaintPaper(paint, recipe);
        PaintSymbol(paint, recipe);
    });
}
