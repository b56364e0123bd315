#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

namespace rn {
class Texture;
class TexturePainter;
}  // namespace rn

// The drawing vocabulary of the training prompts and the on-screen controls, so a button on the
// screen looks like the button the prompt shows. Every shape has a dark outline, so it reads on
// grass, stone and sand alike. Positions are pixels from the lower left.
namespace PictureStrokes {

inline constexpr glm::vec4 kInk{0.08f, 0.08f, 0.12f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kPaper{0.97f, 0.94f, 0.84f, 0.94f};
inline constexpr glm::vec4 kLit{1.0f, 0.80f, 0.10f, 1.0f};  // the button to press, the spot to reach
inline constexpr glm::vec4 kAction{0.86f, 0.22f, 0.20f, 1.0f};
inline constexpr glm::vec4 kControl{0.24f, 0.30f, 0.46f, 1.0f};

using Paint = std::function<void(rn::TexturePainter&)>;

// A square picture, clear where nothing is drawn.
std::shared_ptr<rn::Texture> Painted(const char* name, int size, const Paint& paint);

// The rounded card a prompt is drawn on.
void Card(rn::TexturePainter& paint, int size);

void Arrow(rn::TexturePainter& paint, glm::vec2 from, glm::vec2 to, float thickness, glm::vec4 color);
// Along a circle from `fromDegrees` to `toDegrees` (either way round), the head at `toDegrees`.
void CurvedArrow(rn::TexturePainter& paint, glm::vec2 center, float radius, float fromDegrees,
                 float toDegrees, float thickness, glm::vec4 color);
// Round dots from one point to another: a path to follow.
void Dotted(rn::TexturePainter& paint, glm::vec2 from, glm::vec2 to, float dotRadius, glm::vec4 color);

enum class MouseButton { Left, Right, Wheel };
void Mouse(rn::TexturePainter& paint, glm::vec2 center, float height, MouseButton lit);
// The system pointer's arrow, its tip at `tip`.
void Cursor(rn::TexturePainter& paint, glm::vec2 tip, float size);
// A hand pointing up, the finger's tip at `fingertip`.
void Hand(rn::TexturePainter& paint, glm::vec2 fingertip, float size);
// Rings round a touched point.
void Tap(rn::TexturePainter& paint, glm::vec2 at, float radius);
// A keyboard key with its letter, 'A' or 'D'.
void Key(rn::TexturePainter& paint, glm::vec2 center, float size, char letter);

void Ninja(rn::TexturePainter& paint, glm::vec2 center, float radius);
void Guard(rn::TexturePainter& paint, glm::vec2 center, float radius);
void Burst(rn::TexturePainter& paint, glm::vec2 center, float radius);
void Kunai(rn::TexturePainter& paint, glm::vec2 tip, glm::vec2 direction, float length);
// The yellow ring of a training spot.
void Spot(rn::TexturePainter& paint, glm::vec2 center, float radius);
void Shuriken(rn::TexturePainter& paint, glm::vec2 center, float radius, glm::vec4 color);
void Magnifier(rn::TexturePainter& paint, glm::vec2 center, float radius, bool plus);

// The round buttons of the phone layout: the action, and the two turns.
void ActionButton(rn::TexturePainter& paint, glm::vec2 center, float radius);
void TurnButton(rn::TexturePainter& paint, glm::vec2 center, float radius, bool clockwise);

}  // namespace PictureStrokes
