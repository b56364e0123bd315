#include "engine/render/TexturePainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace rn {
namespace {

// Straight-alpha "over" blend.
glm::vec4 Over(const glm::vec4& source, const glm::vec4& destination) {
    const float alpha = source.w + destination.w * (1.0f - source.w);
    if (alpha <= 0.0f) {
        return glm::vec4(0.0f);
    }
    const glm::vec3 rgb =
        (glm::vec3(source) * source.w + glm::vec3(destination) * destination.w * (1.0f - source.w)) / alpha;
    return glm::vec4(rgb, alpha);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? glm::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

// Blends `color` over one pixel, `coverage` of it. A fully covered pixel of an opaque colour is
// that colour, whatever lay below; a fully covered one of a see-through colour mostly lies on the
// same colour as the pixel before, so the last such blend is kept.
class PixelBlend {
public:
    explicit PixelBlend(const glm::vec4& color)
        : color_(color), opaque_(color.w >= 1.0f), solid_(ColorToBytes(color)) {}
    void operator()(glm::u8vec4& pixel, float coverage) {
        if (coverage < 1.0f) {
            pixel = Blended(pixel, color_.w * coverage);
        } else if (opaque_) {
            pixel = solid_;
        } else {
            if (!hasLastBelow_ || lastBelow_ != pixel) {
                hasLastBelow_ = true;
                lastBelow_ = pixel;
                lastBlended_ = Blended(pixel, color_.w);
            }
            pixel = lastBlended_;
        }
    }

private:
    glm::u8vec4 Blended(const glm::u8vec4& below, float alpha) const {
        return ColorToBytes(Over({glm::vec3(color_), alpha}, BytesToColor(below)));
    }

    glm::vec4 color_;
    bool opaque_;
    glm::u8vec4 solid_;
    // A flag rather than std::optional: GCC 12 at -O3 cannot see the optional's value is set before use.
    bool hasLastBelow_ = false;
    glm::u8vec4 lastBelow_{};
    glm::u8vec4 lastBlended_{};
};

// Square blocks of pixels asked about as one: a distance changes no faster than the point it is
// asked for moves, so the distance at a block's middle tells whether all of the block lies inside
// the shape or outside its soft edge, and only the blocks on the edge are done pixel by pixel.
constexpr int kBlock = 8;
constexpr float kRoundingMargin = 1e-3f;

// Covers the pixels of [min, max] by how far inside the shape (negative distance) their centres
// lie. A template rather than a std::function: the distance is asked for at every pixel, and a
// picture is tens of thousands of them.
template <typename SignedDistance>
void Cover(Texture& target, glm::vec2 min, glm::vec2 max, const SignedDistance& signedDistance,
           const glm::vec4& color) {
    // One pixel of margin leaves room for the soft edge.
    const int x0 = std::max(static_cast<int>(std::floor(min.x)) - 1, 0);
    const int y0 = std::max(static_cast<int>(std::floor(min.y)) - 1, 0);
    const int x1 = std::min(static_cast<int>(std::ceil(max.x)) + 1, target.width() - 1);
    const int y1 = std::min(static_cast<int>(std::ceil(max.y)) + 1, target.height() - 1);
    PixelBlend blend(color);
    auto& pixels = target.mutablePixels();
    const auto pixel = [&](int x, int y) -> glm::u8vec4& {
        return pixels[static_cast<std::size_t>(y) * target.width() + x];
    };
    for (int blockY = y0; blockY <= y1; blockY += kBlock) {
        const int lastY = std::min(blockY + kBlock - 1, y1);
        for (int blockX = x0; blockX <= x1; blockX += kBlock) {
            const int lastX = std::min(blockX + kBlock - 1, x1);
            // The middle of the block's pixel centres, and how far its farthest centre lies.
            const glm::vec2 middle{(blockX + lastX + 1) * 0.5f, (blockY + lastY + 1) * 0.5f};
            const float reach =
                glm::length(glm::vec2(lastX - blockX, lastY - blockY) * 0.5f) + kRoundingMargin;
            const float distance = signedDistance(middle);
            if (distance - reach >= 0.5f) {
                continue;
            }
            const bool inside = distance + reach <= -0.5f;
            for (int y = blockY; y <= lastY; ++y) {
                for (int x = blockX; x <= lastX; ++x) {
                    const float coverage =
                        inside ? 1.0f : glm::clamp(0.5f - signedDistance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
                    if (coverage > 0.0f) {
                        blend(pixel(x, y), coverage);
                    }
                }
            }
        }
    }
}

}  // namespace

void TexturePainter::Clear(const glm::vec4& color) {
    std::fill(target_.mutablePixels().begin(), target_.mutablePixels().end(), ColorToBytes(color));
}

void TexturePainter::FillRect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color,
                              float cornerRadius) {
    const glm::vec2 center = (min + max) * 0.5f;
    const glm::vec2 half = glm::abs(max - min) * 0.5f;
    const float radius = glm::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    Cover(
        target_, center - half, center + half,
        [=](glm::vec2 p) {
            const glm::vec2 q = glm::abs(p - center) - half + radius;
            return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        },
        color);
}

void TexturePainter::FillCircle(const glm::vec2& center, float radius, const glm::vec4& color) {
    Cover(
        target_, center - radius, center + radius,
        [=](glm::vec2 p) { return glm::distance(p, center) - radius; }, color);
}

void TexturePainter::FillEllipse(const glm::vec2& center, const glm::vec2& radii, const glm::vec4& color) {
    const glm::vec2 r = glm::max(glm::abs(radii), glm::vec2(1e-3f));
    // Scaled-circle distance: close enough near the edge, which is all the soft edge needs.
    Cover(
        target_, center - r, center + r,
        [=](glm::vec2 p) { return (glm::length((p - center) / r) - 1.0f) * std::min(r.x, r.y); }, color);
}

void TexturePainter::FillRing(const glm::vec2& center, float radius, float thickness,
                              const glm::vec4& color) {
    const float outer = radius + thickness * 0.5f;
    Cover(
        target_, center - outer, center + outer,
        [=](glm::vec2 p) { return std::abs(glm::distance(p, center) - radius) - thickness * 0.5f; }, color);
}

void TexturePainter::DrawLine(const glm::vec2& from, const glm::vec2& to, float thickness,
                              const glm::vec4& color) {
    const float half = thickness * 0.5f;
    Cover(
        target_, glm::min(from, to) - half, glm::max(from, to) + half,
        [=](glm::vec2 p) { return SegmentDistance(p, from, to) - half; }, color);
}

void TexturePainter::DrawArc(const glm::vec2& center, float radius, float fromDegrees, float toDegrees,
                             float thickness, const glm::vec4& color) {
    const float from = glm::radians(std::min(fromDegrees, toDegrees));
    const float sweep = std::min(glm::radians(std::abs(toDegrees - fromDegrees)), glm::two_pi<float>());
    const glm::vec2 start = center + radius * glm::vec2(std::cos(from), std::sin(from));
    const glm::vec2 end = center + radius * glm::vec2(std::cos(from + sweep), std::sin(from + sweep));
    const float half = thickness * 0.5f;
    Cover(
        target_, center - radius - half, center + radius + half,
        [=](glm::vec2 p) {
            const glm::vec2 d = p - center;
            // How far round from the start this point lies, in [0, 2 pi).
            const float around =
                std::fmod(std::atan2(d.y, d.x) - from + 2.0f * glm::two_pi<float>(), glm::two_pi<float>());
            if (around <= sweep) {
                return std::abs(glm::length(d) - radius) - half;
            }
            return std::min(glm::distance(p, start), glm::distance(p, end)) - half;
        },
        color);
}

void TexturePainter::FillPolygon(const std::vector<glm::vec2>& outline, const glm::vec4& color) {
    if (outline.size() < 3) {
        return;
    }
    glm::vec2 low = outline[0], high = outline[0];
    for (const glm::vec2& point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Cover(
        target_, low, high,
        [&outline](glm::vec2 p) {
            float nearest = std::numeric_limits<float>::max();
            bool inside = false;
            for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
                const glm::vec2 a = outline[i], b = outline[j];
                nearest = std::min(nearest, SegmentDistance(p, a, b));
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            return inside ? -nearest : nearest;
        },
        color);
}

std::vector<glm::vec2> StarOutline(const glm::vec2& center, float outerRadius, float innerRadius,
                                   int points) {
    points = std::max(points, 2);
    std::vector<glm::vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = glm::half_pi<float>() + glm::pi<float>() * i / points;
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        outline.push_back(center + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

}  // namespace rn
