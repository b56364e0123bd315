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

}  // namespace

void TexturePainter::Clear(const glm::vec4& color) {
    std::fill(target_.mutablePixels().begin(), target_.mutablePixels().end(), ColorToBytes(color));
}

void TexturePainter::Cover(glm::vec2 min, glm::vec2 max,
                           const std::function<float(glm::vec2)>& signedDistance, const glm::vec4& color) {
    // One pixel of margin leaves room for the soft edge.
    const int x0 = std::max(static_cast<int>(std::floor(min.x)) - 1, 0);
    const int y0 = std::max(static_cast<int>(std::floor(min.y)) - 1, 0);
    const int x1 = std::min(static_cast<int>(std::ceil(max.x)) + 1, target_.width() - 1);
    const int y1 = std::min(static_cast<int>(std::ceil(max.y)) + 1, target_.height() - 1);
    auto& pixels = target_.mutablePixels();
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float coverage = glm::clamp(0.5f - signedDistance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                continue;
            }
            glm::u8vec4& pixel = pixels[static_cast<std::size_t>(y) * target_.width() + x];
            pixel = ColorToBytes(Over({glm::vec3(color), color.w * coverage}, BytesToColor(pixel)));
        }
    }
}

void TexturePainter::FillRect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color,
                              float cornerRadius) {
    const glm::vec2 center = (min + max) * 0.5f;
    const glm::vec2 half = glm::abs(max - min) * 0.5f;
    const float radius = glm::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    Cover(
        center - half, center + half,
        [=](glm::vec2 p) {
            const glm::vec2 q = glm::abs(p - center) - half + radius;
            return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        },
        color);
}

void TexturePainter::FillCircle(const glm::vec2& center, float radius, const glm::vec4& color) {
    Cover(
        center - radius, center + radius, [=](glm::vec2 p) { return glm::distance(p, center) - radius; },
        color);
}

void TexturePainter::FillEllipse(const glm::vec2& center, const glm::vec2& radii, const glm::vec4& color) {
    const glm::vec2 r = glm::max(glm::abs(radii), glm::vec2(1e-3f));
    // Scaled-circle distance: close enough near the edge, which is all the soft edge needs.
    Cover(
        center - r, center + r,
        [=](glm::vec2 p) { return (glm::length((p - center) / r) - 1.0f) * std::min(r.x, r.y); }, color);
}

void TexturePainter::FillRing(const glm::vec2& center, float radius, float thickness,
                              const glm::vec4& color) {
    const float outer = radius + thickness * 0.5f;
    Cover(
        center - outer, center + outer,
        [=](glm::vec2 p) { return std::abs(glm::distance(p, center) - radius) - thickness * 0.5f; }, color);
}

void TexturePainter::DrawLine(const glm::vec2& from, const glm::vec2& to, float thickness,
                              const glm::vec4& color) {
    const float half = thickness * 0.5f;
    Cover(
        glm::min(from, to) - half, glm::max(from, to) + half,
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
        center - radius - half, center + radius + half,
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
        low, high,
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
