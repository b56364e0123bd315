/*
 * Builds the mesh of an Image without drawing it and checks its geometry: how much area it covers,
 * which points lie inside and which texture coordinates its vertices carry. The helpers reduce a
 * mesh to flat triangles, so the tests do not depend on how the image was cut up. Sprite values
 * are checked too, since their rectangles decide those coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace rn::test {
namespace {

class ImageFill : public UiFixture {
protected:
    // The element sits at the centre, so a 200 by 100 image spans -100 to 100 and -50 to 50. The
    // type starts as Filled; tests of other types change it.
    Image& MakeImage(glm::vec2 size) {
        Canvas& canvas = MakeCanvas();
        RectTransform& layout = MakeElement("image", canvas, {0, 0}, size);
        auto& image = layout.gameObject().AddComponent<Image>();
        image.SetType(Image::Type::Filled);
        return image;
    }

    static UiMesh Mesh(Image& image) {
        UiMesh mesh;
        image.BuildMesh(mesh);
        return mesh;
    }
};

// Twice the signed area of the triangle on a and b, positive when b lies counter-clockwise of a.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Takes three indices per triangle and drops the depth of the positions.
std::vector<Triangle2> Triangles(const UiMesh& mesh) {
    std::vector<Triangle2> triangles;
    const auto& v = mesh.vertices();
    const auto& index = mesh.indices();
    for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
        triangles.push_back({glm::vec2(v[index[i]].position), glm::vec2(v[index[i + 1]].position),
                             glm::vec2(v[index[i + 2]].position)});
    }
    return triangles;
}

// Winding does not matter because each area is made positive. Overlapping triangles count twice,
// so they would show up as too much area.
float CoveredArea(const UiMesh& mesh) {
    float area = 0.0f;
    for (const auto& [a, b, c] : Triangles(mesh)) {
        area += std::abs(Cross(b - a, c - a)) * 0.5f;
    }
    return area;
}

// A point is inside when it lies on the same side of all three edges. Both windings are accepted,
// and points on an edge count as covered.
bool Covers(const UiMesh& mesh, glm::vec2 point) {
    for (const auto& [a, b, c] : Triangles(mesh)) {
        const float d1 = Cross(b - a, point - a);
        const float d2 = Cross(c - b, point - b);
        const float d3 = Cross(a - c, point - c);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
            return true;
        }
    }
    return false;
}

struct RadialCase {
    float amount;
    float share;  // of the square's area
};

TEST_F(ImageFill, RadialFillCoversTheSweptShareOfASquare) {
    // From the top, clockwise: up to the first corner (1/8 of a turn) the covered part is a
    // right triangle with legs 1/2 and tan(angle)/2, so its area grows as tan, not linearly.
    const float tan225 = std::tan(std::numbers::pi_v<float> / 8.0f);
    // The tangent is about 0.414, so 1/16 of a turn covers 0.0518 of the square, about 518 of
    // 10000 units, where linear growth would give 625. Past a quarter turn the same triangle is
    // added again. An amount of 1.5 must act like 1.
    const RadialCase cases[] = {
        {0.0f, 0.0f},
        {1.0f / 16.0f, tan225 / 8.0f},
        {0.125f, 0.125f},
        {0.25f, 0.25f},
        {0.25f + 1.0f / 16.0f, 0.25f + tan225 / 8.0f},
        {0.5f, 0.5f},
        {0.75f, 0.75f},
        {1.0f, 1.0f},
        {1.5f, 1.0f},
    };
    Image& image = MakeImage({100, 100});
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(FillOrigin::Top);
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(c.amount);
        image.SetFillAmount(c.amount);
        EXPECT_NEAR(CoveredArea(Mesh(image)), c.share * 100 * 100, 0.5f);
    }
}

struct SideCase {
    const char* what;
    FillOrigin origin;
    bool clockwise;
    glm::vec2 covered;    // a point that the first quarter turn covers (image centred at the origin)
    glm::vec2 uncovered;  // the point opposite it
};

TEST_F(ImageFill, AQuarterRadialFillCoversTheQuadrantNextToItsOrigin) {
    const SideCase cases[] = {
        {"top, clockwise", FillOrigin::Top, true, {25, 25}, {-25, 25}},
        {"top, counter-clockwise", FillOrigin::Top, false, {-25, 25}, {25, 25}},
        {"bottom, clockwise", FillOrigin::Bottom, true, {-25, -25}, {25, -25}},
        {"right, clockwise", FillOrigin::Right, true, {25, -25}, {25, 25}},
        {"left, counter-clockwise", FillOrigin::Left, false, {-25, -25}, {-25, 25}},
    };
    Image& image = MakeImage({200, 100});
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillAmount(0.25f);
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The same image serves all cases, so each one sets both origin and direction.
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        const UiMesh mesh = Mesh(image);
        // Any quarter turn of a rectangle from an edge's midpoint sweeps exactly one quadrant.
        EXPECT_NEAR(CoveredArea(mesh), 200 * 100 / 4.0f, 0.5f);
        // The points are written for a square and stretched to this image: (25, 25) becomes (50,
        // 25), the middle of its quadrant.
        EXPECT_TRUE(Covers(mesh, c.covered * glm::vec2(2, 1)));
        EXPECT_FALSE(Covers(mesh, c.uncovered * glm::vec2(2, 1)));
    }
}

// With 0.3 filled from the right, x runs from 40 to 100, so 90 is covered and -90 is not. From the
// bottom, y runs from -50 to -20, which includes -40. Both cover 6000 units.
TEST_F(ImageFill, LinearFillsCropFromTheirOrigin) {
    Image& image = MakeImage({200, 100});
    image.SetFillAmount(0.3f);

    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillOrigin(FillOrigin::Right);
    UiMesh mesh = Mesh(image);
    EXPECT_NEAR(CoveredArea(mesh), 0.3f * 200 * 100, 0.5f);
    EXPECT_TRUE(Covers(mesh, {90, 0}));
    EXPECT_FALSE(Covers(mesh, {-90, 0}));
    // The sprite is cropped with it, not squeezed.
    float smallestU = 1.0f;
    for (const UiVertex& vertex : mesh.vertices()) {
        smallestU = std::min(smallestU, vertex.uv.x);
    }
    // The left edge of the crop lies 0.7 of the way across, so u starts there and not at 0.
    EXPECT_NEAR(smallestU, 0.7f, 1e-5f);

    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillOrigin(FillOrigin::Bottom);
    mesh = Mesh(image);
    EXPECT_NEAR(CoveredArea(mesh), 0.3f * 200 * 100, 0.5f);
    EXPECT_TRUE(Covers(mesh, {0, -40}));
    EXPECT_FALSE(Covers(mesh, {0, 40}));
}

// A square sprite in a 200 by 100 box becomes 100 by 100 and stays centred, so it ends at x 50,
// between the two points tested.
TEST_F(ImageFill, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    Image& image = MakeImage({200, 100});
    image.SetType(Image::Type::Simple);
    image.SetSprite(Sprite{nullptr, {0, 0, 64, 64}});
    image.SetPreserveAspect(true);
    const UiMesh mesh = Mesh(image);
    EXPECT_NEAR(CoveredArea(mesh), 100 * 100, 0.5f);
    EXPECT_TRUE(Covers(mesh, {45, 0}));
    EXPECT_FALSE(Covers(mesh, {55, 0}));
}

TEST_F(ImageFill, SlicedImageKeepsItsBordersAtTheirSize) {
    Image& image = MakeImage({300, 100});
    image.SetType(Image::Type::Sliced);
    image.SetSprite(Sprite{nullptr, {0, 0, 64, 64}, {0, 0, 1, 1}, {16, 16, 16, 16}});
    const UiMesh mesh = Mesh(image);
    // Three columns by three rows of pieces, each two triangles.
    ASSERT_EQ(mesh.indices().size(), 9u * 6u);
    EXPECT_NEAR(CoveredArea(mesh), 300 * 100, 0.5f);
    // The lower-left corner piece spans 16 units and a quarter of the sprite.
    bool cornerFound = false;
    for (const UiVertex& vertex : mesh.vertices()) {
        // Searches by position, as vertex order is not part of the check. The inner corner is at
        // (-134, -34), and 16 of 64 sprite pixels give 0.25; each vertex found there must agree.
        if (glm::length(glm::vec2(vertex.position) - glm::vec2(-150 + 16, -50 + 16)) < 1e-3f) {
            cornerFound = true;
            EXPECT_NEAR(vertex.uv.x, 0.25f, 1e-5f);
            EXPECT_NEAR(vertex.uv.y, 0.25f, 1e-5f);
        }
    }
    // Without this the test would pass when no vertex matched.
    EXPECT_TRUE(cornerFound);
}

TEST(SpriteValue, CopiesCompareByWhatTheyShow) {
    const auto sheet = std::make_shared<Texture>("icons", 256, 128);
    const Sprite coin = Sprite::FromRect(sheet, {64, 0, 64, 64});
    // Pixels divided by the sheet size: 64 / 256 is 0.25 across, and 64 / 128 is 0.5 up.
    EXPECT_EQ(coin.uv, (Rect{0.25f, 0, 0.25f, 0.5f}));
    const Sprite copy = coin;
    EXPECT_EQ(copy, coin);
    EXPECT_NE(Sprite::FromRect(sheet, {0, 0, 64, 64}), coin);
    // Another texture of the same name and size still makes a different sprite.
    EXPECT_NE(Sprite::FromRect(std::make_shared<Texture>("icons", 256, 128), {64, 0, 64, 64}), coin);
    EXPECT_EQ(Sprite::Create(sheet).rect, (Rect{0, 0, 256, 128}));
    EXPECT_FALSE(Sprite{});
}

TEST_F(ImageFill, SpriteRectangleOfASheetMapsOntoTheImage) {
    Image& image = MakeImage({100, 100});
    image.SetType(Image::Type::Simple);
    image.SetSprite(Sprite::FromRect(std::make_shared<Texture>("icons", 256, 128), {64, 0, 64, 64}));
    const UiMesh mesh = Mesh(image);
    ASSERT_EQ(mesh.sections().size(), 1u);
    EXPECT_EQ(mesh.sections()[0].texture, image.sprite().texture.get());
    for (const UiVertex& vertex : mesh.vertices()) {
        // Turns positions from -50 to 50 into 0 to 1, so u must run from 0.25 to 0.5 and v from 0
        // to 0.5.
        const glm::vec2 unit = (glm::vec2(vertex.position) + glm::vec2(50)) / 100.0f;
        EXPECT_NEAR(vertex.uv.x, 0.25f + unit.x * 0.25f, 1e-5f);
        EXPECT_NEAR(vertex.uv.y, unit.y * 0.5f, 1e-5f);
    }
}

}  // namespace
}  // namespace rn::test
