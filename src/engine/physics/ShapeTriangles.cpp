/*
 * Turns boxes and capsules into world-space triangles, appended to the vertex and index lists the
 * caller passes in. Corners are built in the shape's own frame and go through the pose one by one.
 * Indices count from the size of the vertex list on entry, so several shapes can share one pair of
 * lists. The order of the corners carries the outward facing, so it must survive any change here.
 */
#include "engine/physics/ShapeTriangles.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/physics/ShapeMath.h"

namespace rn {
namespace {

constexpr int kSegments = 8;  // around the axis
constexpr int kCapRings = 2;  // rings on each cap between its pole and the equator

// Splits along the diagonal a to c; both halves keep the turning direction of a, b, c, d.
void AppendQuad(int a, int b, int c, int d, std::vector<int>& indices) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

}  // namespace

void AppendBoxTriangles(const Pose& shapePose, const glm::vec3& halfExtents, std::vector<glm::vec3>& vertices,
                        std::vector<int>& indices) {
    // Faces share no vertices, so a box adds 24 vertices and 36 indices.
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 u = shape::UnitAxis((axis + 1) % 3) * halfExtents[(axis + 1) % 3];
        const glm::vec3 v = shape::UnitAxis((axis + 2) % 3) * halfExtents[(axis + 2) % 3];
        for (const float side : {1.0f, -1.0f}) {
            const glm::vec3 face = shape::UnitAxis(axis) * halfExtents[axis] * side;
            const int first = static_cast<int>(vertices.size());
            // cross(u, v) is the face axis: counter-clockwise corners face +axis, reversed face -axis.
            const glm::vec3 corners[4] = {-u - v, u - v, u + v, -u + v};
            for (int i = 0; i < 4; ++i) {
                vertices.push_back(shapePose.ToWorld(face + corners[side > 0.0f ? i : 3 - i]));
            }
            AppendQuad(first, first + 1, first + 2, first + 3, indices);
        }
    }
}

void AppendCapsuleTriangles(const Pose& shapePose, float radius, float halfSegment, int axis,
                            std::vector<glm::vec3>& vertices, std::vector<int>& indices) {
    const glm::vec3 up = shape::UnitAxis(axis);
    const glm::vec3 u = shape::UnitAxis((axis + 1) % 3);
    const glm::vec3 v = shape::UnitAxis((axis + 2) % 3);  // cross(u, v) == up
    const int bottomPole = static_cast<int>(vertices.size());
    vertices.push_back(shapePose.ToWorld(-up * (halfSegment + radius)));
    // Rings from the bottom cap's first one up to the top cap's last; a ball shares one equator.
    const int firstRing = static_cast<int>(vertices.size());
    // Counted as they are added, because the number depends on the shape: 4 for a capsule, 3 for a
    // ball.
    int rings = 0;
    auto addRing = [&](float latitude, float capCentre) {
        const float across = radius * std::cos(latitude);
        const glm::vec3 centre = up * (capCentre + radius * std::sin(latitude));
        for (int j = 0; j < kSegments; ++j) {
            const float around = glm::two_pi<float>() * static_cast<float>(j) / kSegments;
            vertices.push_back(
                shapePose.ToWorld(centre + (u * std::cos(around) + v * std::sin(around)) * across));
        }
        ++rings;
    };
    for (int k = 1; k <= kCapRings; ++k) {
        // Latitudes run from just above the pole to the equator: -45 and 0 degrees with two rings.
        addRing(glm::half_pi<float>() * (static_cast<float>(k) / kCapRings - 1.0f), -halfSegment);
    }
    // Starts at the equator, or one ring later for a ball, whose bottom cap already ended there; a
    // second equator would give triangles without area.
    for (int k = halfSegment > 0.0f ? 0 : 1; k < kCapRings; ++k) {
        addRing(glm::half_pi<float>() * static_cast<float>(k) / kCapRings, halfSegment);
    }
    const int topPole = static_cast<int>(vertices.size());
    vertices.push_back(shapePose.ToWorld(up * (halfSegment + radius)));

    // The modulo closes the ring: at(1, 8) is the same vertex as at(1, 0).
    auto at = [&](int ring, int j) { return firstRing + ring * kSegments + j % kSegments; };
    for (int j = 0; j < kSegments; ++j) {
        // Runs against the ring's direction so that the bottom fan faces down; the top fan follows
        // it.
        indices.insert(indices.end(), {bottomPole, at(0, j + 1), at(0, j)});
        for (int ring = 0; ring + 1 < rings; ++ring) {
            AppendQuad(at(ring, j), at(ring, j + 1), at(ring + 1, j + 1), at(ring + 1, j), indices);
        }
        indices.insert(indices.end(), {topPole, at(rings - 1, j), at(rings - 1, j + 1)});
    }
}

}  // namespace rn
