/*
 * Checks generated meshes and the triangulation of flat outlines by measuring them, not by listing
 * vertices. Volume shows that a shape is closed and faces outward, normals are compared with the
 * winding of their triangles, and the bounds give the size. Outlines are checked in the same
 * spirit: the triangles must add up to the outline's area and turn the same way. Further tests
 * cover builder settings that carry over between parts, texture coordinates, and index lists that
 * a mesh must refuse.
 */
#include <gmock/gmock.h>

#include <functional>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "LogCapture.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Triangulate.h"

namespace rn::test {
namespace {

// Signed volume by the divergence theorem: positive exactly when every face points outward of a
// closed surface.
float SignedVolume(const Mesh& mesh) {
    float volume = 0.0f;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of
        // this product. Parts outside the shape cancel out, so the origin need not lie inside. A
        // face turned inward counts with the wrong sign and spoils the total.
        volume += glm::dot(v[i[t]].position, glm::cross(v[i[t + 1]].position, v[i[t + 2]].position)) / 6.0f;
    }
    return volume;
}

// Every stored normal matches its triangle's clockwise-front winding.
bool NormalsMatchWinding(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const glm::vec3 face = glm::normalize(
            glm::cross(v[i[t + 1]].position - v[i[t]].position, v[i[t + 2]].position - v[i[t]].position));
        // The limit allows about 2.5 degrees. Normals smoothed across the facets of a 12-sided
        // cylinder would be 15 degrees off, so the shapes have to carry flat face normals.
        if (glm::dot(face, v[i[t]].normal) < 0.999f) {
            return false;
        }
    }
    return true;
}

// Area of a regular polygon with its corners on the circle, as a sum of equal triangles around the
// centre. Twelve sides and radius 0.5 give 0.5 * 12 * 0.25 * sin(30 degrees) = 0.75, so a cylinder
// of height 2 holds 1.5.
float PrismArea(int segments, float radius) {
    return 0.5f * segments * radius * radius * std::sin(glm::two_pi<float>() / segments);
}

// One shape to build and what it should measure. The tolerance is relative: 0.05 on a volume of 4
// allows 0.2.
struct ShapeCase {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    float volume;
    float tolerance;  // share of the volume
    glm::vec3 size;
};

// Listed counter-clockwise, with an area of 3 * 1 + 1 * 1 = 4. The corner at (1, 1) points inward,
// so a simple fan of triangles would not do for every starting point.
const std::vector<glm::vec2> kLShape = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(MeshBuilder, ShapesAreClosedWithEveryFaceOutward) {
    // Cylinder and cone are compared with their faceted volume, hence the small tolerance; the
    // cone's third cancels against its height of 3. Sphere and capsule are compared with the
    // smooth solid, which their facets fall short of, so they get 5 percent. The capsule's height
    // of 3 includes both caps, leaving a straight part of 2.
    const ShapeCase cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.AddBox({1, 2, 3});
         },
         6.0f,
         1e-5f,
         {1, 2, 3}},
        {"cylinder",
         [](MeshBuilder& b) { b.AddCylinder(0.5f, 2.0f, 12); },
         PrismArea(12, 0.5f) * 2.0f,
         1e-4f,
         {1, 2, 1}},
        {"cone", [](MeshBuilder& b) { b.AddCone(1.0f, 3.0f, 8); }, PrismArea(8, 1.0f), 1e-4f, {2, 3, 2}},
        {"sphere",
         [](MeshBuilder& b) { b.AddSphere(1.0f, 24, 16); },
         4.0f / 3.0f * glm::pi<float>(),
         0.05f,
         {2, 2, 2}},
        {"capsule",
         [](MeshBuilder& b) { b.AddCapsule(0.5f, 3.0f, 24, 16); },
         glm::pi<float>() * 0.25f * 2.0f + 4.0f / 3.0f * glm::pi<float>() * 0.125f,
         0.05f,
         {1, 3, 1}},
        {"L-shaped extrusion",
         [](MeshBuilder& b) { b.AddExtrusion(kLShape, 2.0f); },
         4.0f * 2.0f,
         1e-5f,
         {3, 2, 2}},
        {"clockwise L extrusion",
         [](MeshBuilder& b) {
             // The outline runs the other way round here, yet the faces must still point outward.
             // The expected size also shows the axes: the outline lies in x and z, and the depth
             // of 0.5 runs along y.
             b.AddExtrusion({kLShape.rbegin(), kLShape.rend()}, 0.5f);
         },
         4.0f * 0.5f,
         1e-5f,
         {3, 0.5f, 2}},
        {"mirrored box",
         [](MeshBuilder& b) {
             // Mirroring one axis reverses the winding of every triangle, so the builder has to
             // turn them back; otherwise the volume would come out as -8.
             b.SetPlacement(glm::scale(glm::mat4(1.0f), {-1, 1, 1})).AddBox({2, 2, 2});
         },
         8.0f,
         1e-5f,
         {2, 2, 2}},
    };
    for (const ShapeCase& shape : cases) {
        MeshBuilder builder;
        shape.add(builder);
        const auto mesh = builder.Build(shape.name);
        EXPECT_NEAR(SignedVolume(*mesh), shape.volume, shape.volume * shape.tolerance) << shape.name;
        EXPECT_TRUE(NormalsMatchWinding(*mesh)) << shape.name;
        EXPECT_LT(glm::distance(mesh->bounds().size(), shape.size), 1e-4f) << shape.name;
    }
}

// Settings hold for the parts added after them. The box is built before the placement and blue are
// set, so it stays at the origin, and only the sphere moves up by 2.
TEST(MeshBuilder, PlacementColourAndSubMeshFollowEachPart) {
    MeshBuilder builder;
    builder.SetColor({1, 0, 0, 1}).AddBox(glm::vec3(1.0f));
    builder.SetSubMesh(1).SetColor({0, 0, 1, 1}).SetPlacement(glm::translate(glm::mat4(1.0f), {0, 2, 0}));
    builder.AddSphere(0.5f, 8, 6);
    const auto mesh = builder.Build("guard");
    ASSERT_EQ(mesh->subMeshCount(), 2u);
    const auto& body = mesh->subMeshes()[0];
    const auto& head = mesh->subMeshes()[1];
    // Six faces of two triangles each make 36 indices.
    EXPECT_EQ(body.indexCount, 36u);
    EXPECT_GT(head.indexCount, 0u);
    // A sub-mesh is a range in the common index list, so its vertices are found by starting at
    // firstIndex.
    for (std::uint32_t k = 0; k < head.indexCount; ++k) {
        const MeshVertex& vertex = mesh->vertices()[mesh->indices()[head.firstIndex + k]];
        EXPECT_EQ(vertex.color, glm::u8vec4(0, 0, 255, 255));
        EXPECT_NEAR(glm::distance(vertex.position, glm::vec3(0, 2, 0)), 0.5f, 1e-4f);
    }
    // The bounds cover both parts: from the bottom of the box at -0.5 to the top of the sphere at
    // 2 + 0.5.
    EXPECT_NEAR(mesh->bounds().min().y, -0.5f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().max().y, 2.5f, 1e-5f);
}

TEST(MeshBuilder, PlaneAndBoxFacesSpanTheWholeTexture) {
    const auto plane = MeshBuilder().AddPlane(4, 2).Build("floor");
    // Each starts at the opposite end of the range, so the loop has to find vertices at both 0 and
    // 1 to reach the expected values.
    glm::vec2 low(1.0f), high(0.0f);
    for (const MeshVertex& vertex : plane->vertices()) {
        EXPECT_EQ(vertex.normal, glm::vec3(0, 1, 0));
        low = glm::min(low, vertex.uv);
        high = glm::max(high, vertex.uv);
        // u runs along x and v along z, the axes a floor piece's tiling scales.
        EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 4 + 0.5f);
        // The plane is centred on the origin, so with a depth of 2, z = -1 gives 0 and z = 1 gives
        // 1.
        EXPECT_FLOAT_EQ(vertex.uv.y, vertex.position.z / 2 + 0.5f);
    }
    EXPECT_EQ(low, glm::vec2(0));
    EXPECT_EQ(high, glm::vec2(1));
}

// The second list names vertex 7 of only three, and the third has two indices, which is no whole
// triangle. Both keep their place with a count of zero, so the numbers of the other sub-meshes do
// not shift, and each logs one error.
TEST(Mesh, BrokenIndexListsAreDroppedWithAnError) {
    LogCapture errors;
    const std::vector<MeshVertex> vertices(3);
    Mesh mesh("broken", vertices, {{0, 1, 2}, {0, 1, 7}, {0, 1}});
    ASSERT_EQ(mesh.subMeshCount(), 3u);
    EXPECT_EQ(mesh.subMeshes()[0].indexCount, 3u);
    EXPECT_EQ(mesh.subMeshes()[1].indexCount, 0u);
    EXPECT_EQ(mesh.subMeshes()[2].indexCount, 0u);
    EXPECT_THAT(errors.lines, ::testing::ElementsAre(::testing::HasSubstr("sub-mesh 1"),
                                                     ::testing::HasSubstr("sub-mesh 2")));
}

// The area is signed: positive for corners in counter-clockwise order, negative for clockwise.
// Callers rely on the sign to compare windings.
float TriangleArea(const std::vector<glm::vec2>& points, const std::array<std::uint32_t, 3>& t) {
    const glm::vec2 a = points[t[0]], b = points[t[1]], c = points[t[2]];
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

TEST(Triangulate, ConcaveOutlinesKeepTheirAreaAndWinding) {
    const std::vector<std::vector<glm::vec2>> outlines = {
        kLShape,
        {kLShape.rbegin(), kLShape.rend()},
        {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},  // a deep notch
        {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}},  // a straight run of three points
    };
    for (const auto& outline : outlines) {
        const auto triangles = TriangulateOutline(outline);
        // A simple outline of n points always splits into n - 2 triangles. The point in the middle
        // of a straight run counts as well, so the last outline gives three.
        EXPECT_EQ(triangles.size(), outline.size() - 2);
        const float area = SignedDoubleArea(outline) * 0.5f;
        float sum = 0.0f;
        for (const auto& triangle : triangles) {
            const float part = TriangleArea(outline, triangle);
            // The product is positive when both areas have the same sign, which works for
            // clockwise outlines too. A triangle without area gives zero and fails.
            EXPECT_GT(part * area, 0.0f) << "every triangle winds as the outline does";
            sum += part;
        }
        // With all signs equal, overlapping triangles would make the sum too large and gaps would
        // make it too small.
        EXPECT_NEAR(sum, area, 1e-4f);
    }
}

TEST(Triangulate, SelfCrossingOutlineGivesNothing) {
    // The edges from (0, 0) to (2, 2) and from (2, 0) to (0, 2) cross at (1, 1), so no triangles
    // are returned at all, not even a partial set. Two points enclose nothing and give the same
    // empty result.
    EXPECT_TRUE(TriangulateOutline({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {1, 3}}).empty());
    EXPECT_TRUE(TriangulateOutline({{0, 0}, {1, 0}}).empty());
}

}  // namespace
}  // namespace rn::test
