#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace rn {

class Texture;

// Draws anti-aliased shapes into a texture, for faces, icons and patterns made by code. Positions
// are in pixels from the lower left corner (pixel (0, 0) spans 0..1); colours blend over what is
// there by their alpha. Call the texture's Apply when done.
class TexturePainter {
public:
    explicit TexturePainter(Texture& target) : target_(target) {}

    // Replaces every pixel, alpha included.
    void Clear(const glm::vec4& color);
    void FillRect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color,
                  float cornerRadius = 0.0f);
    void FillCircle(const glm::vec2& center, float radius, const glm::vec4& color);
    void FillEllipse(const glm::vec2& center, const glm::vec2& radii, const glm::vec4& color);
    void FillRing(const glm::vec2& center, float radius, float thickness, const glm::vec4& color);
    // A stroke with round ends.
    void DrawLine(const glm::vec2& from, const glm::vec2& to, float thickness, const glm::vec4& color);
    // A stroke along a circle from `fromDegrees` to `toDegrees` (counter-clockwise, 0 pointing
    // right), with round ends: smiles, frowns, closed eyes.
    void DrawArc(const glm::vec2& center, float radius, float fromDegrees, float toDegrees, float thickness,
                 const glm::vec4& color);
    // Any simple or self-crossing outline, filled by the even-odd rule.
    void FillPolygon(const std::vector<glm::vec2>& outline, const glm::vec4& color);

private:
    Texture& target_;
};

// The outline of a star with `points` tips, the first one straight up.
std::vector<glm::vec2> StarOutline(const glm::vec2& center, float outerRadius, float innerRadius, int points);

}  // namespace rn
