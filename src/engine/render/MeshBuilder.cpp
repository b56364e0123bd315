/*
 * Turns primitive shapes into a growing vertex list and one index list per sub-mesh. Boxes,
 * planes, revolved profiles and extrusions are cut into quads or triangles, and all of them end in
 * AddTriangle, which applies the placement, picks the winding and appends the corners. Placement,
 * colour and sub-mesh are read at that moment, so a setter affects only the shapes added after it.
 * Build then hands copies of the lists to a new Mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "engine/render/Triangulate.h"

namespace rn {
namespace {

// Triangles thinner than this (in squared doubled area) are the collapsed ones at a pole.
constexpr float kDegenerateArea = 1e-12f;

}  // namespace

MeshBuilder& MeshBuilder::SetPlacement(const glm::mat4& placement) {
    placement_ = placement;
    return *this;
}

// Negative indices become 0. The sub-mesh itself is made only when a triangle lands in it, so
// choosing an index and adding nothing leaves no trace.
MeshBuilder& MeshBuilder::SetSubMesh(int index) {
    subMesh_ = std::max(index, 0);
    return *this;
}

MeshBuilder& MeshBuilder::SetColor(const glm::vec4& color) {
    color_ = ColorToBytes(color);
    return *this;
}

MeshBuilder& MeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                      const glm::vec2& uvA, const glm::vec2& uvB, const glm::vec2& uvC,
                                      const glm::vec3& outward) {
    glm::vec3 p[3] = {glm::vec3(placement_ * glm::vec4(a, 1.0f)), glm::vec3(placement_ * glm::vec4(b, 1.0f)),
                      glm::vec3(placement_ * glm::vec4(c, 1.0f))};
    glm::vec2 uv[3] = {uvA, uvB, uvC};
    // This vector is as long as twice the triangle's area and points to the side that the current
    // corner order makes the front.
    glm::vec3 normal = glm::cross(p[1] - p[0], p[2] - p[0]);
    // Has to come before the normalize below, which would divide by zero for a collapsed triangle.
    // It is tested after placement, so a placement that flattens a shape drops its triangles too.
    if (glm::dot(normal, normal) < kDegenerateArea) {
        return *this;
    }
    // Normals follow the inverse transpose, so a mirroring placement still tells front from back.
    const glm::vec3 placedOutward = glm::transpose(glm::inverse(glm::mat3(placement_))) * outward;
    if (glm::dot(normal, placedOutward) < 0.0f) {
        // Swapping two corners reverses the winding. Their uvs move along so the texture stays
        // put, and the negated normal equals the cross product of the new order.
        std::swap(p[1], p[2]);
        std::swap(uv[1], uv[2]);
        normal = -normal;
    }
    normal = glm::normalize(normal);
    // Skipped numbers are filled with empty lists: a first triangle in sub-mesh 2 also creates 0
    // and 1, which keeps later material slots in step.
    if (subMeshes_.size() <= static_cast<std::size_t>(subMesh_)) {
        subMeshes_.resize(subMesh_ + 1);
    }
    auto& indices = subMeshes_[subMesh_];
    for (int i = 0; i < 3; ++i) {
        // The index is the size before the push, so it names the vertex added on the next line.
        // Three per triangle, each in range, is what the Mesh constructor checks for.
        indices.push_back(static_cast<std::uint32_t>(vertices_.size()));
        vertices_.push_back({p[i], normal, uv[i], color_});
    }
    return *this;
}

// Splits along the diagonal from corner 0 to corner 2, so the quad should be flat and convex. When
// two neighbouring corners coincide, one half has no area and is dropped while the other still
// closes the surface.
void MeshBuilder::AddQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4],
                          const glm::vec3& outward) {
    AddTriangle(corners[0], corners[1], corners[2], uvs[0], uvs[1], uvs[2], outward);
    AddTriangle(corners[0], corners[2], corners[3], uvs[0], uvs[2], uvs[3], outward);
}

MeshBuilder& MeshBuilder::AddBox(const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    // Each face: its outward axis and the two axes its texture runs along.
    struct Face {
        glm::vec3 normal, right, up;
    };
    const Face faces[6] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& face : faces) {
        // Multiplying by h component by component keeps only the axis in question. For size (2, 4,
        // 6), h is (1, 2, 3), and the first face gets c = (0, 0, -3), r = (1, 0, 0), u = (0, 2,
        // 0), so its first corner is (-1, -2, -3).
        const glm::vec3 c = face.normal * h, r = face.right * h, u = face.up * h;
        const glm::vec3 corners[4] = {c - r - u, c - r + u, c + r + u, c + r - u};
        const glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        AddQuad(corners, uvs, face.normal);
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddPlane(float width, float depth) {
    const float x = width * 0.5f, z = depth * 0.5f;
    const glm::vec3 corners[4] = {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
    const glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    AddQuad(corners, uvs, {0, 1, 0});
    return *this;
}

// Turns a profile of (distance from the axis, height) points, from bottom to top, around y.
void MeshBuilder::AddRevolved(const std::vector<glm::vec2>& profile, int segments) {
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    // Distance walked along the profile up to each point, which spreads v by real length. A
    // cylinder of radius 1 and height 2 gives 0, 1, 3, 4, hence v = 0, 0.25, 0.75, 1.
    std::vector<float> along(profile.size(), 0.0f);
    for (std::size_t i = 1; i < profile.size(); ++i) {
        along[i] = along[i - 1] + glm::distance(profile[i - 1], profile[i]);
    }
    // back() needs a profile with at least one point. The lower limit keeps the v division finite
    // for a profile of no length.
    const float length = std::max(along.back(), 1e-6f);
    for (int s = 0; s < segments; ++s) {
        const float a0 = glm::two_pi<float>() * s / segments;
        const float a1 = glm::two_pi<float>() * (s + 1) / segments;
        // Each segment is a flat strip, so its outward direction is the one halfway between its
        // two edges.
        const float mid = (a0 + a1) * 0.5f;
        const glm::vec3 dir0(std::cos(a0), 0, std::sin(a0)), dir1(std::cos(a1), 0, std::sin(a1));
        for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
            const glm::vec2 p = profile[i], q = profile[i + 1];
            // Going up the outside, the profile's outward side is to its right.
            const glm::vec2 side(q.y - p.y, -(q.x - p.x));
            // For a wall going straight up by 2, side is (2, 0) and points away from the axis; for
            // a bottom cap running outward by 1 it is (0, -1) and points down.
            const glm::vec3 outward(side.x * std::cos(mid), side.y, side.x * std::sin(mid));
            const glm::vec3 corners[4] = {
                dir0 * p.x + glm::vec3(0, p.y, 0), dir0 * q.x + glm::vec3(0, q.y, 0),
                dir1 * q.x + glm::vec3(0, q.y, 0), dir1 * p.x + glm::vec3(0, p.y, 0)};
            // The last segment ends at u = 1 instead of returning to 0; this works because no
            // vertices are shared with the first one.
            const float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
            const float v0 = along[i] / length, v1 = along[i + 1] / length;
            const glm::vec2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
            AddQuad(corners, uvs, outward);
        }
    }
}

MeshBuilder& MeshBuilder::AddCylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // The profile starts and ends on the axis, so the same sweep makes both caps as well as the
    // wall.
    AddRevolved({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments);
    return *this;
}

MeshBuilder& MeshBuilder::AddCone(float radius, float height, int segments) {
    const float h = height * 0.5f;
    AddRevolved({{0, -h}, {radius, -h}, {0, h}}, segments);
    return *this;
}

MeshBuilder& MeshBuilder::AddSphere(float radius, int segments, int rings) {
    return AddCapsule(radius, 0.0f, segments, rings);
}

MeshBuilder& MeshBuilder::AddCapsule(float radius, float height, int segments, int rings) {
    // Each cap gets half the rings, rounded down but at least one: 5 rings give 2 per cap.
    const int half = std::max(rings / 2, 1);
    // Half the length of the straight wall: height 2 with radius 0.5 leaves 0.5 above and below
    // the centre.
    const float straight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= half; ++i) {
        const float angle = glm::half_pi<float>() * i / half;
        profile.push_back({radius * std::sin(angle), -straight - radius * std::cos(angle)});
    }
    // With a straight part, both caps keep their equator point and the wall spans the gap between
    // them. Without one the two points would coincide, so the upper cap skips its first.
    for (int i = straight > 0.0f ? 0 : 1; i <= half; ++i) {
        const float angle = glm::half_pi<float>() * i / half;
        profile.push_back({radius * std::cos(angle), straight + radius * std::sin(angle)});
    }
    AddRevolved(profile, segments);
    return *this;
}

MeshBuilder& MeshBuilder::AddExtrusion(const std::vector<glm::vec2>& outline, float height) {
    if (outline.size() < 3) {
        LogError("mesh extrusion needs at least three outline points");
        return *this;
    }
    glm::vec2 low = outline[0], high = outline[0];
    float perimeter = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        low = glm::min(low, outline[i]);
        high = glm::max(high, outline[i]);
        // The modulo joins the last point back to the first, so the outline must not repeat its
        // first point to be closed.
        perimeter += glm::distance(outline[i], outline[(i + 1) % outline.size()]);
    }
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-6f));
    // Counter-clockwise outlines (seen with x right and z up) have their outside to the right.
    const float turn = SignedDoubleArea(outline) >= 0.0f ? 1.0f : -1.0f;
    float walked = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const glm::vec2 edge = b - a;
        // For a counter-clockwise outline, the edge from (0, 0) to (1, 0) gives (0, 0, -1), away
        // from the inside at positive z. A clockwise outline flips the sign through turn.
        const glm::vec3 outward(edge.y * turn, 0, -edge.x * turn);
        const float u0 = walked / perimeter;
        walked += glm::length(edge);
        const float u1 = walked / perimeter;
        const glm::vec3 corners[4] = {{a.x, 0, a.y}, {a.x, height, a.y}, {b.x, height, b.y}, {b.x, 0, b.y}};
        const glm::vec2 uvs[4] = {{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}};
        AddQuad(corners, uvs, outward);
    }
    const auto triangles = TriangulateOutline(outline);
    if (triangles.empty()) {
        LogError("mesh extrusion outline crosses itself; its caps are left open");
        return *this;
    }
    for (const auto& triangle : triangles) {
        glm::vec3 top[3], bottom[3];
        glm::vec2 uv[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec2 p = outline[triangle[k]];
            top[k] = {p.x, height, p.y};
            bottom[k] = {p.x, 0, p.y};
            // Caps stretch the texture over the outline's bounding box: with x running from 2 to
            // 6, a point at x = 3 gets u = 0.25.
            uv[k] = (p - low) / extent;
        }
        AddTriangle(top[0], top[1], top[2], uv[0], uv[1], uv[2], {0, 1, 0});
        // Both caps pass their corners in the same order; AddTriangle swaps them for whichever cap
        // would face inward.
        AddTriangle(bottom[0], bottom[1], bottom[2], uv[0], uv[1], uv[2], {0, -1, 0});
    }
    return *this;
}

// Copies the lists and leaves the builder as it was, so more shapes can be added and another mesh
// built from the larger set.
std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    return std::make_shared<Mesh>(std::move(name), vertices_, subMeshes_);
}

}  // namespace rn
