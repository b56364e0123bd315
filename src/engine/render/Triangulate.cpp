/*
 * Cuts a polygon outline into triangles by ear clipping. TriangulateOutline rejects an outline
 * whose edges cross, uses the sign of SignedDoubleArea to put a ring of point indices in
 * counter-clockwise order, then cuts off one convex corner at a time until three are left. The
 * corner tests rest on the sign of Cross, which is why the order has to be settled before the
 * clipping starts.
 */
#include "engine/render/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace rn {
namespace {

// Positive when the turn from a to b around origin is counter-clockwise: origin (0,0), a (1,0), b
// (0,1) gives 1. Zero means the three points lie on one line.
float Cross(glm::vec2 origin, glm::vec2 a, glm::vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Counter-clockwise triangle: inside or on an edge means left of all three edges.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    // Each segment's ends must lie strictly on opposite sides of the other, so touching or
    // overlapping segments do not count as crossing.
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
           ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

bool CrossesItself(const std::vector<glm::vec2>& outline) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Starts two edges on, since the next edge shares a point with this one.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;  // neighbours through the closing edge
            }
            if (SegmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

float SignedDoubleArea(const std::vector<glm::vec2>& outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<std::array<std::uint32_t, 3>> TriangulateOutline(const std::vector<glm::vec2>& outline) {
    std::vector<std::array<std::uint32_t, 3>> triangles;
    if (outline.size() < 3 || CrossesItself(outline)) {
        return triangles;
    }
    // Work counter-clockwise; hand the triangles back in the outline's own winding.
    const bool clockwise = SignedDoubleArea(outline) < 0.0f;
    std::vector<std::uint32_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0u);
    if (clockwise) {
        std::reverse(ring.begin(), ring.end());
    }
    std::size_t misses = 0;
    std::size_t i = 0;
    while (ring.size() > 3) {
        // After a full round without a cut the ring is unchanged, so trying further would loop
        // forever.
        if (misses > ring.size()) {
            return {};  // no ear left: edges that touch without crossing
        }
        const std::size_t n = ring.size();
        const std::uint32_t prev = ring[(i + n - 1) % n];
        const std::uint32_t cur = ring[i % n];
        const std::uint32_t next = ring[(i + 1) % n];
        const glm::vec2 a = outline[prev], b = outline[cur], c = outline[next];
        bool ear = Cross(a, b, c) > 0.0f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const std::uint32_t other = ring[k];
            // Points at the same position as a corner are passed over, since InsideTriangle counts
            // the border as inside and they would block the ear.
            if (other != prev && other != cur && other != next && outline[other] != a &&
                outline[other] != b && outline[other] != c && InsideTriangle(outline[other], a, b, c)) {
                ear = false;
            }
        }
        if (ear) {
            triangles.push_back({prev, cur, next});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
        // After a cut, i already names the following corner; it wraps to 0 when the last one was
        // removed.
        i %= ring.size();
    }
    triangles.push_back({ring[0], ring[1], ring[2]});
    if (clockwise) {
        for (auto& triangle : triangles) {
            std::swap(triangle[1], triangle[2]);
        }
    }
    return triangles;
}

}  // namespace rn
