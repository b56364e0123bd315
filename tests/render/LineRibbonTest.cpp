/*
 * Builds ribbons from short point lists and reads the generated vertices and indices directly,
 * without drawing anything. Each point yields two neighbouring vertices, one per edge of the
 * ribbon, so point i owns vertices 2i and 2i + 1, and each segment adds six indices. The tests
 * lean on that layout to check width, colour, texture coordinates, facing and closing.
 */
#include <gmock/gmock.h>

#include "engine/render/LineRibbon.h"

namespace rn::test {
namespace {

const glm::vec3 kViewPoint{0, 0, -10};

TEST(LineRibbon, WidthAndColourBlendFromStartToEndByDistance) {
    // Uneven spacing tells distance from point count: the middle point is 1 of 4 units along, so
    // it gets a quarter of the blend, not half. Width 2 to 0 gives 1.5 there.
    const glm::vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
    RibbonStyle style;
    style.startWidth = 2.0f;
    style.endWidth = 0.0f;
    style.startColor = {1, 0, 0, 1};
    style.endColor = {0, 0, 1, 0};
    UnlitGeometry ribbon;
    BuildLineRibbon(points, style, kViewPoint, ribbon);
    // Stops the test here on a wrong size, since the checks below index the vertices directly.
    ASSERT_EQ(ribbon.vertices.size(), 6u);
    ASSERT_EQ(ribbon.indices.size(), 12u);
    auto width = [&](int i) {
        return glm::distance(ribbon.vertices[i * 2].position, ribbon.vertices[i * 2 + 1].position);
    };
    EXPECT_NEAR(width(0), 2.0f, 1e-5f);
    EXPECT_NEAR(width(1), 1.5f, 1e-5f) << "a quarter of the way along";
    EXPECT_NEAR(width(2), 0.0f, 1e-5f);
    EXPECT_EQ(ribbon.vertices[2].color, glm::vec4(0.75f, 0, 0.25f, 0.75f));
    EXPECT_FLOAT_EQ(ribbon.vertices[2].uv.x, 0.25f);
    EXPECT_EQ(ribbon.vertices[5].uv, glm::vec2(1, 1));
}

TEST(LineRibbon, PointColoursTintEachPointOnlyWhenEveryPointHasOne) {
    const glm::vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    RibbonStyle style;
    style.startColor = style.endColor = {1, 1, 0, 1};
    const glm::vec4 dim{1, 1, 1, 0.25f};
    const glm::vec4 tints[] = {glm::vec4(1), dim, dim};
    UnlitGeometry tinted;
    BuildLineRibbon(points, style, kViewPoint, tinted, tints);
    EXPECT_EQ(tinted.vertices[0].color, glm::vec4(1, 1, 0, 1));
    // Vertex 3 belongs to the second point: yellow times the dim tint keeps the colour and takes
    // alpha 0.25.
    EXPECT_EQ(tinted.vertices[3].color, glm::vec4(1, 1, 0, 0.25f));
    UnlitGeometry tooFew;
    // Two tints for three points: the whole list is ignored, so even the second point, which has a
    // tint, keeps alpha 1.
    BuildLineRibbon(points, style, kViewPoint, tooFew, std::span<const glm::vec4>(tints, 2));
    EXPECT_EQ(tooFew.vertices[3].color, glm::vec4(1, 1, 0, 1));
}

TEST(LineRibbon, TurnsItsFaceToTheViewer) {
    const glm::vec3 points[] = {{0, 0, 0}, {0, 0, 5}, {3, 0, 8}};
    const glm::vec3 viewPoint(2, 6, -4);
    UnlitGeometry ribbon;
    BuildLineRibbon(points, {}, viewPoint, ribbon);
    for (std::size_t i = 0; i < 3; ++i) {
        const glm::vec3 across = ribbon.vertices[i * 2 + 1].position - ribbon.vertices[i * 2].position;
        EXPECT_NEAR(glm::length(across), 1.0f, 1e-5f);
        // Each point faces the viewer along its own line of sight. The width also stays 1 at the
        // bend, with no stretching at the corner.
        EXPECT_NEAR(glm::dot(across, glm::normalize(viewPoint - points[i])), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot((ribbon.vertices[i * 2].position + ribbon.vertices[i * 2 + 1].position) * 0.5f -
                                 points[i],
                             glm::vec3(1.0f)),
                    0.0f, 1e-5f)
            << "centred on its point";
    }
}

TEST(LineRibbon, LoopClosesBackOntoTheFirstPoint) {
    const glm::vec3 square[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    RibbonStyle style;
    UnlitGeometry open, closed;
    BuildLineRibbon(square, style, kViewPoint, open);
    style.loop = true;
    BuildLineRibbon(square, style, kViewPoint, closed);
    EXPECT_EQ(open.indices.size(), 3u * 6u);
    EXPECT_EQ(closed.indices.size(), 4u * 6u);
    // The loop ends in a fifth pair of vertices, 8 and 9, placed on the first point again. Having
    // its own pair lets the end carry u = 1 there.
    const glm::vec3 lastMiddle = (closed.vertices[8].position + closed.vertices[9].position) * 0.5f;
    EXPECT_LT(glm::distance(lastMiddle, square[0]), 1e-5f);
    EXPECT_FLOAT_EQ(closed.vertices[8].uv.x, 1.0f);
}

TEST(LineRibbon, TileModeCountsWorldUnitsAndShortLinesDrawNothing) {
    const glm::vec3 points[] = {{0, 0, 0}, {0, 3, 0}, {0, 3, 2}};
    RibbonStyle style;
    style.textureMode = LineTextureMode::Tile;
    UnlitGeometry ribbon;
    BuildLineRibbon(points, style, kViewPoint, ribbon);
    // The segments are 3 and 2 units long, so u runs 0, 3, 5 instead of being scaled to end at 1.
    EXPECT_FLOAT_EQ(ribbon.vertices[2].uv.x, 3.0f);
    EXPECT_FLOAT_EQ(ribbon.vertices[4].uv.x, 5.0f);
    UnlitGeometry none;
    // A single point has no direction to build a width across, so the output stays empty.
    BuildLineRibbon(std::span<const glm::vec3>(points, 1), style, kViewPoint, none);
    EXPECT_TRUE(none.vertices.empty());
}

}  // namespace
}  // namespace rn::test
