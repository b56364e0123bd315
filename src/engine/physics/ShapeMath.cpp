/*
 * Finds where a ray enters a sphere, box, capsule or triangle, and the point of a box, segment or
 * triangle nearest to a given one. Each ray test works out an entry distance and a unit normal,
 * then leaves the range check to Accept. RayCapsule is put together from RaySphere,
 * ClosestPointOnSegment and a cylinder test of its own. Nothing is kept between calls.
 */
#include "engine/physics/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rn::shape {
namespace {

constexpr float kParallel = 1e-12f;

// An entry behind the origin has a negative distance and fails the skin test too, so callers need
// not check for it.
std::optional<LocalHit> Accept(float distance, float maxDistance, const glm::vec3& normal) {
    if (distance < kSurfaceSkin || distance > maxDistance) {
        return std::nullopt;
    }
    return LocalHit{distance, normal};
}

}  // namespace

std::optional<LocalHit> RaySphere(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  const glm::vec3& center, float radius) {
    const glm::vec3 m = origin - center;
    const float b = glm::dot(m, direction);
    // With t² + 2bt + c = 0: from (-5, 0, 0) along +x at a unit ball on the origin, b = -5 and c =
    // 24, so the discriminant is 1, t is 4 and the normal is -x.
    const float c = glm::dot(m, m) - radius * radius;
    const float discriminant = b * b - c;
    if (c <= 0.0f || b > 0.0f || discriminant < 0.0f) {
        return std::nullopt;  // inside, on the surface, heading away, or missing
    }
    const float t = -b - std::sqrt(discriminant);
    return Accept(t, maxDistance, (m + direction * t) / radius);
}

std::optional<LocalHit> RayBox(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                               const glm::vec3& halfExtents) {
    // The ray is in the box between the last slab it enters and the first it leaves. With half
    // extents of 1, from (-3, 0.5, 0) along +x, x gives 2 to 4 and the parallel axes set no limit:
    // it enters at 2.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    glm::vec3 normal(0.0f);
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < kParallel) {
            if (origin[i] < -halfExtents[i] || origin[i] > halfExtents[i]) {
                return std::nullopt;
            }
            continue;
        }
        const float inverse = 1.0f / direction[i];
        const float t1 = (-halfExtents[i] - origin[i]) * inverse;
        const float t2 = (halfExtents[i] - origin[i]) * inverse;
        const float near = std::min(t1, t2);
        if (near > enter) {
            enter = near;
            normal = glm::vec3(0.0f);
            normal[i] = direction[i] > 0.0f ? -1.0f : 1.0f;
        }
        leave = std::min(leave, std::max(t1, t2));
        if (enter > leave) {
            return std::nullopt;
        }
    }
    // From inside the box enter is negative, so Accept turns it down.
    return Accept(enter, maxDistance, normal);
}

std::optional<LocalHit> RayCapsule(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   float radius, float halfSegment, int axis) {
    const glm::vec3 up = UnitAxis(axis);
    const glm::vec3 top = up * halfSegment;
    const glm::vec3 nearest = ClosestPointOnSegment(origin, -top, top);
    // Has to come first: a ray from inside the cylinder but outside both end spheres could
    // otherwise hit one of them from within.
    if (glm::dot(origin - nearest, origin - nearest) <= radius * radius) {
        return std::nullopt;
    }
    // From outside, entering the capsule is entering the first of its parts: the side of the
    // cylinder or one of the two end spheres.
    std::optional<LocalHit> best = RaySphere(origin, direction, maxDistance, top, radius);
    if (auto bottom = RaySphere(origin, direction, maxDistance, -top, radius);
        bottom && (!best || bottom->distance < best->distance)) {
        best = bottom;
    }
    // Without the parts along the axis this is a ray against a circle; d need not be unit length,
    // so a stays in the formula.
    const glm::vec3 o = origin - up * origin[axis];
    const glm::vec3 d = direction - up * direction[axis];
    const float a = glm::dot(d, d);
    if (a > kParallel) {
        const float b = glm::dot(o, d);
        const float c = glm::dot(o, o) - radius * radius;
        const float discriminant = b * b - a * c;
        if (discriminant >= 0.0f) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            const float along = origin[axis] + direction[axis] * t;
            // Past the segment's ends, t belongs to the endless cylinder and not to the capsule.
            if (std::abs(along) <= halfSegment && (!best || t < best->distance)) {
                if (auto side = Accept(t, maxDistance, (o + d * t) / radius)) {
                    best = side;
                }
            }
        }
    }
    return best;
}

std::optional<LocalHit> RayTriangle(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 ab = b - a;
    const glm::vec3 ac = c - a;
    const glm::vec3 p = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, p);
    if (std::abs(determinant) < kParallel) {
        return std::nullopt;
    }
    const float inverse = 1.0f / determinant;
    const glm::vec3 s = origin - a;
    // u and v are the weights of b and c at the hit; a's weight is what remains, so u + v may not
    // pass 1.
    const float u = glm::dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) {
        return std::nullopt;
    }
    const glm::vec3 q = glm::cross(s, ab);
    const float v = glm::dot(direction, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) {
        return std::nullopt;
    }
    glm::vec3 normal = glm::normalize(glm::cross(ab, ac));
    if (glm::dot(normal, direction) > 0.0f) {
        normal = -normal;
    }
    return Accept(glm::dot(ac, q) * inverse, maxDistance, normal);
}

glm::vec3 ClosestPointOnBox(const glm::vec3& point, const glm::vec3& halfExtents) {
    return glm::clamp(point, -halfExtents, halfExtents);
}

glm::vec3 ClosestPointOnSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // A capsule with a halfSegment of 0 gets here with both ends equal; dividing would give NaN.
    if (lengthSquared <= 0.0f) {
        return a;
    }
    return a + ab * glm::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
}

glm::vec3 ClosestPointOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b,
                                 const glm::vec3& c) {
    // Voronoi regions of the vertices, then the edges, then the face.
    const glm::vec3 ab = b - a;
    const glm::vec3 ac = c - a;
    const glm::vec3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) {
        return a;
    }
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) {
        return b;
    }
    // vc, vb and va are the unscaled weights of c, b and a; one that is not positive puts p on or
    // beyond the opposite edge. With a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2,
    // 0), d1 = 4 and d3 = -12, so the answer lies a quarter along ab, at (1, 0, 0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        return a + ab * (d1 / (d1 - d3));
    }
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) {
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace rn::shape
