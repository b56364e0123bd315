/*
 * Draws small outlined pictures such as arrows, a mouse, a hand, keys and faces. Painted makes a
 * square texture and runs a painting on it; the other public functions draw on the painter they
 * are given and keep no state, so call order decides what covers what. Outlines come from drawing
 * a slightly larger ink shape first and the coloured one over it. Coordinates are pixels with y
 * pointing up, and many outline widths are fixed pixels that do not grow with the picture.
 */
#include "game/content/PictureStrokes.h"

#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TexturePainter.h"

namespace PictureStrokes {
namespace {

constexpr glm::vec4 kSkin{0.98f, 0.84f, 0.70f, 1.0f};
constexpr glm::vec4 kNinjaCloth{0.13f, 0.14f, 0.20f, 1.0f};
constexpr glm::vec4 kGuardCloth{0.80f, 0.30f, 0.20f, 1.0f};
constexpr glm::vec4 kSteel{0.82f, 0.86f, 0.92f, 1.0f};
constexpr glm::vec4 kMouseBody{0.93f, 0.94f, 0.96f, 1.0f};
// White under zero alpha, so the clear area has no dark colour to mix into a light edge when the
// texture is filtered.
constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};

// Unit vector for an angle counted counter-clockwise from +x: 0 gives (1, 0), 90 gives (0, 1),
// which is up.
glm::vec2 Along(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

// A quarter turn counter-clockwise, keeping the length: (1, 0) becomes (0, 1). A unit vector in
// gives a unit vector out.
glm::vec2 Across(glm::vec2 direction) {
    return {-direction.y, direction.x};
}

// The triangle of an arrow head, grown by `grow` pixels all round for its outline.
std::vector<glm::vec2> Head(glm::vec2 tip, glm::vec2 direction, float size, float grow) {
    // Expects a unit direction. With size 16 and grow 3 the point moves 4.8 ahead, the base lies
    // 19 behind the tip and is 12.6 to each side; with grow 0 these are 0, 16 and 9.6. The point
    // moves further than the base because an even border reaches further at a sharp corner.
    const glm::vec2 side = Across(direction);
    const glm::vec2 grownTip = tip + direction * grow * 1.6f;
    const glm::vec2 base = tip - direction * (size + grow);
    return {grownTip, base + side * (size * 0.6f + grow), base - side * (size * 0.6f + grow)};
}

}  // namespace

std::shared_ptr<rn::Texture> Painted(const char* name, int size, const Paint& paint) {
    auto texture = std::make_shared<rn::Texture>(name, size, size, kClear);
    texture->SetWrapMode(rn::WrapMode::Clamp);
    rn::TexturePainter painter(*texture);
    paint(painter);
    texture->Apply();
    return texture;
}

void Card(rn::TexturePainter& paint, int size) {
    const float edge = static_cast<float>(size);
    // The paper starts 6 pixels inside the ink, which leaves the border. The size must be above 16
    // for the paper to have any area.
    paint.FillRect({2.0f, 2.0f}, {edge - 2.0f, edge - 2.0f}, kInk, 30.0f);
    paint.FillRect({8.0f, 8.0f}, {edge - 8.0f, edge - 8.0f}, kPaper, 25.0f);
}

void Arrow(rn::TexturePainter& paint, glm::vec2 from, glm::vec2 to, float thickness, glm::vec4 color) {
    // The two ends must differ, since a zero length has no direction to normalise.
    const glm::vec2 direction = glm::normalize(to - from);
    const float head = thickness * 1.6f;
    // The shaft stops where the head begins, so the arrow's point lands on `to` rather than beyond
    // it.
    const glm::vec2 neck = to - direction * head;
    const float outline = 3.0f;
    // Both ink shapes go down before either coloured one; otherwise the head's outline would cut
    // across the shaft.
    paint.DrawLine(from, neck, thickness + 2.0f * outline, kInk);
    paint.FillPolygon(Head(to, direction, head, outline), kInk);
    paint.DrawLine(from, neck, thickness, color);
    paint.FillPolygon(Head(to, direction, head, 0.0f), color);
}

// The order of the angles sets the turn: a larger end angle runs counter-clockwise, a smaller one
// clockwise.
void CurvedArrow(rn::TexturePainter& paint, glm::vec2 center, float radius, float fromDegrees,
                 float toDegrees, float thickness, glm::vec4 color) {
    const float head = thickness * 1.6f;
    // The arc stops short of the end, where the head takes over.
    const float turn = toDegrees > fromDegrees ? 1.0f : -1.0f;
    // Head length divided by radius is the angle in radians that the head takes up. For a head of
    // 16 on a radius of 40 that is 0.4, or about 23 degrees, so an arc to 90 stops near 67.
    const float neckDegrees = toDegrees - turn * glm::degrees(head / radius);
    // The direction is taken at the final angle, not at the neck, so the head leans in with the
    // curve instead of pointing off it.
    const glm::vec2 tangent = Across(Along(toDegrees)) * turn;
    // One head length on from the neck, which places the base of the head exactly at the arc's
    // end.
    const glm::vec2 tip = center + Along(neckDegrees) * radius + tangent * head;
    const float outline = 3.0f;
    paint.DrawArc(center, radius, fromDegrees, neckDegrees, thickness + 2.0f * outline, kInk);
    paint.FillPolygon(Head(tip, tangent, head, outline), kInk);
    paint.DrawArc(center, radius, fromDegrees, neckDegrees, thickness, color);
    paint.FillPolygon(Head(tip, tangent, head, 0.0f), color);
}

void Dotted(rn::TexturePainter& paint, glm::vec2 from, glm::vec2 to, float dotRadius, glm::vec4 color) {
    const float length = glm::distance(from, to);
    // Rounding down keeps the gaps at 3.2 radii or more. A length of 100 with radius 5 gives 6
    // gaps of about 16.7, so 7 dots, with one on each end.
    const int dots = static_cast<int>(length / (dotRadius * 3.2f));
    for (int i = 0; i <= dots; ++i) {
        // When the ends are closer than one gap there are no gaps to divide by, and a single dot
        // is drawn at `from`.
        const glm::vec2 at = from + (to - from) * (dots > 0 ? static_cast<float>(i) / dots : 0.0f);
        paint.FillCircle(at, dotRadius + 2.0f, kInk);
        paint.FillCircle(at, dotRadius, color);
    }
}

void Mouse(rn::TexturePainter& paint, glm::vec2 center, float height, MouseButton lit) {
    // The half width is also used as the corner radius, which makes the body's top and bottom full
    // half circles.
    const glm::vec2 half{height * 0.32f, height * 0.5f};
    paint.FillRect(center - half - 3.0f, center + half + 3.0f, kInk, half.x + 3.0f);
    paint.FillRect(center - half, center + half, kMouseBody, half.x);
    const float split = center.y + height * 0.06f;
    if (lit == MouseButton::Left || lit == MouseButton::Right) {
        // The body's top quarter on that side, a little inside it: its round top is the body's own.
        const float side = lit == MouseButton::Left ? -1.0f : 1.0f;
        // Four pixels inside the body, so the height must be above 12.5 for a lit button to have a
        // positive radius.
        const float radius = half.x - 4.0f;
        // The centre of the body's round top, so the button's curve runs parallel to the outline.
        const glm::vec2 arcCenter{center.x, center.y + half.y - half.x};
        std::vector<glm::vec2> button{{center.x, split}, {center.x + side * radius, split}};
        for (int step = 0; step <= 8; ++step) {
            // Walks from the outer side up to the top in eight steps: left goes 180 to 90, right
            // goes 0 to 90. Both follow on from the side corner already in the list, so the
            // polygon does not cross itself.
            const float degrees = 90.0f - side * (90.0f - 11.25f * static_cast<float>(step));
            button.push_back(arcCenter + Along(degrees) * radius);
        }
        paint.FillPolygon(button, kLit);
    }
    // The dividing lines come after the lit button to cover its straight edges, and the wheel
    // comes after them to cover the line behind it.
    paint.DrawLine({center.x - half.x, split}, {center.x + half.x, split}, 3.0f, kInk);
    paint.DrawLine({center.x, split}, {center.x, center.y + half.y}, 3.0f, kInk);
    const glm::vec2 wheel{center.x, split + height * 0.16f};
    const glm::vec2 wheelHalf{height * 0.06f, height * 0.1f};
    paint.FillRect(wheel - wheelHalf - 2.0f, wheel + wheelHalf + 2.0f, kInk, wheelHalf.x + 2.0f);
    paint.FillRect(wheel - wheelHalf, wheel + wheelHalf, lit == MouseButton::Wheel ? kLit : kMouseBody,
                   wheelHalf.x);
}

void Cursor(rn::TexturePainter& paint, glm::vec2 tip, float size) {
    // The corners run in order down the left edge, round the tail and back along the right wing.
    // Growing moves the outer corners by separate amounts, while the two inner ones beside the
    // tail stay put. With grow 0 the first corner is exactly `tip`, and the pointer hangs below
    // and to the right of it.
    const auto outline = [&](float grow) {
        return std::vector<glm::vec2>{tip + glm::vec2(-grow, grow * 1.5f),
                                      tip + glm::vec2(-grow, -size - grow * 1.8f),
                                      tip + glm::vec2(size * 0.28f, -size * 0.74f),
                                      tip + glm::vec2(size * 0.46f + grow * 0.8f, -size * 1.1f - grow),
                                      tip + glm::vec2(size * 0.62f + grow * 1.2f, -size * 1.02f),
                                      tip + glm::vec2(size * 0.44f, -size * 0.66f),
                                      tip + glm::vec2(size * 0.74f + grow * 1.8f, -size * 0.66f)};
    };
    paint.FillPolygon(outline(3.0f), kInk);
    paint.FillPolygon(outline(0.0f), kWhite);
}

void Hand(rn::TexturePainter& paint, glm::vec2 fingertip, float size) {
    const float finger = size * 0.17f;
    const glm::vec2 knuckle = fingertip - glm::vec2(0.0f, size * 0.42f);
    const glm::vec2 palmMin = fingertip + glm::vec2(-size * 0.2f, -size * 0.98f);
    const glm::vec2 palmMax = fingertip + glm::vec2(size * 0.3f, -size * 0.38f);
    const glm::vec2 thumbFrom = fingertip + glm::vec2(-size * 0.14f, -size * 0.66f);
    const glm::vec2 thumbTo = fingertip + glm::vec2(-size * 0.36f, -size * 0.5f);
    // One full pass in ink, then one in skin. Finishing each part in turn would leave ink lines
    // where finger, palm and thumb join. Line widths grow by twice `grow` because they widen on
    // both sides, as the rectangle does.
    for (const auto& [grow, color] : {std::pair{3.0f, kInk}, std::pair{0.0f, kSkin}}) {
        paint.DrawLine(fingertip - glm::vec2(0.0f, finger * 0.5f), knuckle, finger + 2.0f * grow, color);
        paint.FillRect(palmMin - grow, palmMax + grow, color, size * 0.14f + grow);
        paint.DrawLine(thumbFrom, thumbTo, finger * 0.9f + 2.0f * grow, color);
    }
    // The folded fingers.
    for (int i = 1; i <= 2; ++i) {
        // Drawn after the skin pass, which would otherwise paint over these creases.
        const float x = fingertip.x + size * 0.085f * static_cast<float>(i);
        paint.DrawLine({x, palmMax.y - size * 0.02f}, {x, palmMax.y - size * 0.16f}, 2.5f, kInk);
    }
}

void Tap(rn::TexturePainter& paint, glm::vec2 at, float radius) {
    paint.FillRing(at, radius, 5.0f, kInk);
    paint.FillRing(at, radius, 2.5f, kWhite);
    // The second ring lies at 1.45 times the radius, so the mark needs that much room around `at`,
    // not just `radius`.
    paint.FillRing(at, radius * 1.45f, 4.0f, kInk);
    paint.FillRing(at, radius * 1.45f, 1.8f, kWhite);
}

void Key(rn::TexturePainter& paint, glm::vec2 center, float size, char letter) {
    const glm::vec2 half{size * 0.5f, size * 0.5f};
    paint.FillRect(center - half - 3.0f, center + half + 3.0f, kInk, size * 0.2f);
    paint.FillRect(center - half, center + half, kMouseBody, size * 0.17f);
    // Starts 0.12 of the size above the bottom, leaving a strip of the greyer body visible as the
    // key's front edge.
    paint.FillRect(center - half + glm::vec2(0.0f, size * 0.12f), center + half, kWhite, size * 0.17f);
    const float s = size * 0.26f;
    // Raised a little so that the letter sits near the middle of the white top rather than of the
    // whole key.
    const glm::vec2 c = center + glm::vec2(0.0f, size * 0.05f);
    const float stroke = size * 0.09f;
    // Letters are built from strokes. 'A' has its own shape, and any other value draws a D.
    if (letter == 'A') {
        paint.DrawLine(c + glm::vec2(-s, -s), c + glm::vec2(0.0f, s), stroke, kInk);
        paint.DrawLine(c + glm::vec2(s, -s), c + glm::vec2(0.0f, s), stroke, kInk);
        paint.DrawLine(c + glm::vec2(-s * 0.5f, -s * 0.2f), c + glm::vec2(s * 0.5f, -s * 0.2f), stroke, kInk);
    } else {
        paint.DrawLine(c + glm::vec2(-s * 0.7f, -s), c + glm::vec2(-s * 0.7f, s), stroke, kInk);
        // A half circle bulging right, with its ends at the letter's full height; the two short
        // lines after it join those ends to the stem.
        paint.DrawArc(c + glm::vec2(-s * 0.4f, 0.0f), s, -90.0f, 90.0f, stroke, kInk);
        paint.DrawLine(c + glm::vec2(-s * 0.7f, s), c + glm::vec2(-s * 0.4f, s), stroke, kInk);
        paint.DrawLine(c + glm::vec2(-s * 0.7f, -s), c + glm::vec2(-s * 0.4f, -s), stroke, kInk);
    }
}

void Ninja(rn::TexturePainter& paint, glm::vec2 center, float radius) {
    paint.FillCircle(center, radius + 3.0f, kInk);
    paint.FillCircle(center, radius, kNinjaCloth);
    // The slit of the mask, with the eyes in it.
    const glm::vec2 band = center + glm::vec2(0.0f, radius * 0.18f);
    paint.FillRect(band - glm::vec2(radius * 0.72f, radius * 0.2f),
                   band + glm::vec2(radius * 0.72f, radius * 0.2f), kSkin, radius * 0.16f);
    paint.FillCircle(band + glm::vec2(-radius * 0.3f, 0.0f), radius * 0.1f, kInk);
    paint.FillCircle(band + glm::vec2(radius * 0.3f, 0.0f), radius * 0.1f, kInk);
    // At this height the disc reaches about 0.84 of the radius to each side, so a line reaching
    // 0.95 pokes out past it as a headband.
    paint.DrawLine(center + glm::vec2(-radius * 0.95f, radius * 0.55f),
                   center + glm::vec2(radius * 0.95f, radius * 0.55f), radius * 0.14f, kAction);
}

void Guard(rn::TexturePainter& paint, glm::vec2 center, float radius) {
    paint.FillCircle(center, radius + 3.0f, kInk);
    paint.FillCircle(center, radius, kGuardCloth);
    // Eyes and brows are placed from this lowered centre, so they move with the face; the helmet's
    // rim is placed from the head's centre.
    const glm::vec2 face = center + glm::vec2(0.0f, -radius * 0.1f);
    paint.FillCircle(face, radius * 0.55f, kSkin);
    paint.FillCircle(face + glm::vec2(-radius * 0.2f, radius * 0.05f), radius * 0.09f, kInk);
    paint.FillCircle(face + glm::vec2(radius * 0.2f, radius * 0.05f), radius * 0.09f, kInk);
    // Frowning brows and the helmet's rim.
    paint.DrawLine(face + glm::vec2(-radius * 0.34f, radius * 0.26f),
                   face + glm::vec2(-radius * 0.08f, radius * 0.16f), radius * 0.08f, kInk);
    paint.DrawLine(face + glm::vec2(radius * 0.34f, radius * 0.26f),
                   face + glm::vec2(radius * 0.08f, radius * 0.16f), radius * 0.08f, kInk);
    // At 0.78 of the radius the rim passes above the face, whose top is at 0.45, and stays inside
    // the head.
    paint.DrawArc(center, radius * 0.78f, 30.0f, 150.0f, radius * 0.16f, kInk);
}

void Burst(rn::TexturePainter& paint, glm::vec2 center, float radius) {
    // The outer points grow more than the inner corners, because a sharp tip needs extra length to
    // show the same border.
    paint.FillPolygon(rn::StarOutline(center, radius + 4.0f, radius * 0.5f + 3.0f, 8), kInk);
    paint.FillPolygon(rn::StarOutline(center, radius, radius * 0.5f, 8), kLit);
}

void Kunai(rn::TexturePainter& paint, glm::vec2 tip, glm::vec2 direction, float length) {
    // The direction may have any length except zero.
    const glm::vec2 along = glm::normalize(direction);
    const glm::vec2 side = Across(along);
    // The widest part of the blade. For a length of 100 it lies 55 behind the tip and is 14 to
    // each side, and the handle runs on to 100.
    const glm::vec2 guard = tip - along * length * 0.55f;
    const glm::vec2 end = tip - along * length;
    const auto blade = [&](float grow) {
        return std::vector<glm::vec2>{tip + along * grow * 1.5f, guard + side * (length * 0.14f + grow),
                                      guard - along * length * 0.06f, guard - side * (length * 0.14f + grow)};
    };
    paint.DrawLine(guard, end, length * 0.09f + 6.0f, kInk);
    paint.FillPolygon(blade(3.0f), kInk);
    paint.DrawLine(guard, end, length * 0.09f, {0.30f, 0.24f, 0.32f, 1.0f});
    paint.FillPolygon(blade(0.0f), kSteel);
    // The ring is centred beyond the handle's end, so the whole picture is longer than `length`.
    paint.FillRing(end - along * length * 0.06f, length * 0.07f, length * 0.04f, kInk);
}

void Spot(rn::TexturePainter& paint, glm::vec2 center, float radius) {
    paint.FillCircle(center, radius + 3.0f, kInk);
    paint.FillCircle(center, radius, {1.0f, 0.92f, 0.45f, 1.0f});
    paint.FillRing(center, radius * 0.72f, radius * 0.16f, kLit);
}

void Shuriken(rn::TexturePainter& paint, glm::vec2 center, float radius, glm::vec4 color) {
    // Both radii grow by the same 3 pixels, so the notches between the points get a border as
    // well.
    paint.FillPolygon(rn::StarOutline(center, radius + 3.0f, radius * 0.36f + 3.0f, 4), kInk);
    paint.FillPolygon(rn::StarOutline(center, radius, radius * 0.36f, 4), color);
    paint.FillCircle(center, radius * 0.18f, kInk);
}

void Magnifier(rn::TexturePainter& paint, glm::vec2 center, float radius, bool plus) {
    const glm::vec2 handle = center + glm::vec2(radius * 0.75f, -radius * 0.75f);
    // The handle is drawn before the lens so that the lens covers its inner end.
    paint.DrawLine(handle, handle + glm::vec2(radius * 0.6f, -radius * 0.6f), radius * 0.42f, kInk);
    paint.DrawLine(handle, handle + glm::vec2(radius * 0.56f, -radius * 0.56f), radius * 0.28f, kWhite);
    paint.FillCircle(center, radius + 3.0f, kInk);
    paint.FillCircle(center, radius - radius * 0.18f, {0.75f, 0.88f, 1.0f, 1.0f});
    // Centred at 0.91 of the radius and 0.18 wide, the rim fills from the glass edge at 0.82 out
    // to the full radius.
    paint.FillRing(center, radius - radius * 0.09f, radius * 0.18f, kWhite);
    const float bar = radius * 0.5f;
    // This bar alone makes the minus sign; `plus` adds the upright one.
    paint.DrawLine(center - glm::vec2(bar, 0.0f), center + glm::vec2(bar, 0.0f), radius * 0.22f, kInk);
    if (plus) {
        paint.DrawLine(center - glm::vec2(0.0f, bar), center + glm::vec2(0.0f, bar), radius * 0.22f, kInk);
    }
}

void ActionButton(rn::TexturePainter& paint, glm::vec2 center, float radius) {
    paint.FillCircle(center, radius + 3.0f, kInk);
    paint.FillCircle(center, radius, kAction);
    // At 0.66 of the radius the star and its 3-pixel outline stay within the disc once the radius
    // is above about 9.
    Shuriken(paint, center, radius * 0.66f, kWhite);
}

void TurnButton(rn::TexturePainter& paint, glm::vec2 center, float radius, bool clockwise) {
    paint.FillCircle(center, radius + 3.0f, kInk);
    paint.FillCircle(center, radius, kControl);
    // Both choices sweep 250 degrees and mirror each other left to right: 150 down to -100, or 30
    // up to 280. The falling pair is what makes CurvedArrow turn clockwise.
    const float from = clockwise ? 150.0f : 30.0f;
    const float to = clockwise ? -100.0f : 280.0f;
    CurvedArrow(paint, center, radius * 0.55f, from, to, radius * 0.17f, kWhite);
}

}  // namespace PictureStrokes
