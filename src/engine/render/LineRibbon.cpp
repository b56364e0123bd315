/*
 * Builds the ribbon in three passes: measure the whole path, emit a pair of vertices per step,
 * then join neighbouring pairs with two triangles. The total length has to be known first because
 * width, colour and stretched texture all depend on the fraction walked.
 */
#include "engine/render/LineRibbon.h"

#include "engine/core/MathUtil.h"

namespace rn {

void BuildLineRibbon(std::span<const glm::vec3> points, const RibbonStyle& style, const glm::vec3& viewPoint,
                     UnlitGeometry& out, std::span<const glm::vec4> pointColors) {
    const std::size_t count = points.size();
    if (count < 2) {
        return;
    }
    // A loop walks one step further, back onto the first point.
    const std::size_t steps = style.loop ? count + 1 : count;
    // Wraps the closing step: with 4 looped points, step 4 reads point 0.
    auto point = [&](std::size_t i) { return points[i % count]; };
    float total = 0.0f;
    for (std::size_t i = 1; i < steps; ++i) {
        total += glm::distance(point(i - 1), point(i));
    }
    // Taken before anything is appended, so indices stay right when `out` already holds vertices.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    glm::vec3 lastSide(0.0f);
    float walked = 0.0f;
    for (std::size_t i = 0; i < steps; ++i) {
        const glm::vec3 p = point(i);
        if (i > 0) {
            walked += glm::distance(point(i - 1), p);
        }
        glm::vec3 incoming(0.0f), outgoing(0.0f);
        if (i > 0 || style.loop) {
            // Adding count - 1 steps back without unsigned underflow: with 4 looped points, step 0
            // reads point 3.
            incoming = Normalize(p - point(i + count - 1));
        }
        if (i + 1 < steps || style.loop) {
            outgoing = Normalize(point(i + 1) - p);
        }
        // The sum of both unit directions halves the corner; an open line's ends have just one.
        const glm::vec3 tangent = Normalize(incoming + outgoing);
        glm::vec3 side = Normalize(glm::cross(tangent, viewPoint - p));
        // If this happens at the first point, lastSide is still zero and both vertices land on the
        // point itself.
        if (side == glm::vec3(0.0f)) {
            side = lastSide;  // seen end-on, or doubled points: keep the last good direction
        }
        lastSide = side;
        // Points that all coincide have no length, so t stays 0 instead of dividing by zero.
        const float t = total > 0.0f ? walked / total : 0.0f;
        const float halfWidth = glm::mix(style.startWidth, style.endWidth, t) * 0.5f;
        glm::vec4 color = glm::mix(style.startColor, style.endColor, t);
        if (pointColors.size() == count) {
            color *= pointColors[i % count];
        }
        const float u = style.textureMode == LineTextureMode::Stretch ? t : walked;
        out.vertices.push_back({p - side * halfWidth, {u, 0.0f}, color});
        out.vertices.push_back({p + side * halfWidth, {u, 1.0f}, color});
    }
    for (std::uint32_t i = 0; i + 1 < steps; ++i) {
        // With base 10, segment 1 starts at 12 and gives triangles 12, 13, 15 and 12, 15, 14.
        const std::uint32_t a = base + i * 2;
        for (std::uint32_t corner : {a, a + 1, a + 3, a, a + 3, a + 2}) {
            out.indices.push_back(corner);
        }
    }
}

}  // namespace rn
