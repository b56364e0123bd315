/*
 * Checks textures, generated patterns and painted shapes in main memory, without a window or
 * renderer. Pixel (0, 0) is the lower left one and a pixel's centre lies half a unit in from its
 * corner, which decides the sample points used here. Painters write straight into the texture they
 * were given, and the tests read the result back from that texture.
 */
#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "engine/render/TextureBuilder.h"
#include "engine/render/TexturePainter.h"

namespace rn::test {
namespace {

// Channels of exactly 0 or 1 survive storage as bytes, so these can be compared without a
// tolerance.
const glm::vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kClear{0, 0, 0, 0};

TEST(Texture, PixelsStartAtTheLowerLeftAndChangesCountAsNewVersions) {
    Texture texture("map", 3, 2, kClear);
    const std::uint64_t before = texture.version();
    texture.SetPixel(0, 0, kRed);
    texture.SetPixel(2, 1, kBlue);
    texture.SetPixel(3, 0, kRed);   // outside: ignored
    texture.SetPixel(-1, 1, kRed);  // outside: ignored
    EXPECT_EQ(texture.version(), before) << "pixels reach the GPU only after Apply";
    texture.Apply();
    EXPECT_GT(texture.version(), before);
    EXPECT_EQ(texture.GetPixel(0, 0), kRed);
    EXPECT_EQ(texture.GetPixel(2, 1), kBlue);
    EXPECT_EQ(texture.GetPixel(1, 0), kClear);
    // Column 5 becomes 2 and row 7 becomes 1, the pixel painted blue above.
    EXPECT_EQ(texture.GetPixel(5, 7), kBlue) << "reads outside clamp to the edge";
    EXPECT_EQ(texture.pixels()[0], glm::u8vec4(255, 0, 0, 255)) << "row 0 of the data is the bottom row";
}

TEST(Texture, BilinearLookupBlendsNeighboursAndWrapsOrClamps) {
    Texture texture("ramp", 2, 1, kClear);
    texture.SetPixel(0, 0, kRed);
    texture.SetPixel(1, 0, kBlue);
    // With two columns the pixel centres sit at u = 0.25 and 0.75, so this lookup hits red exactly
    // and u = 0.5 lies halfway between both.
    EXPECT_EQ(texture.GetPixelBilinear(0.25f, 0.5f), kRed);
    EXPECT_EQ(texture.GetPixelBilinear(0.5f, 0.5f), (kRed + kBlue) * 0.5f);
    // Past the right edge: a repeating texture blends back towards its left column.
    EXPECT_EQ(texture.GetPixelBilinear(1.0f, 0.5f), (kRed + kBlue) * 0.5f);
    texture.SetWrapMode(WrapMode::Clamp);
    EXPECT_EQ(texture.GetPixelBilinear(1.0f, 0.5f), kBlue);
}

TEST(TextureBuilder, CheckerStartsWithTheFirstColourAtTheLowerLeft) {
    const auto checker = TextureBuilder::Checker(4, 6, 2, 3, kRed, kBlue);
    EXPECT_EQ(checker->filterMode(), FilterMode::Point);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Cells are 2 by 2 pixels: (2, 0) gives 1 + 0, odd, so the second colour; (2, 2) gives
            // 1 + 1, even, so the first again.
            const bool first = (x / 2 + y / 2) % 2 == 0;
            EXPECT_EQ(checker->GetPixel(x, y), first ? kRed : kBlue) << x << "," << y;
        }
    }
}

TEST(TextureBuilder, TilesHaveGroutAlongTheirLowerAndLeftEdges) {
    // Each tile is 8 by 4 pixels with one pixel of grout, which puts the grout in columns 0 and 8
    // and rows 0 and 4.
    const auto tiles = TextureBuilder::Tiles(16, 8, 2, 2, kRed, kBlue, 1, false);
    EXPECT_EQ(tiles->GetPixel(0, 3), kBlue);
    EXPECT_EQ(tiles->GetPixel(8, 3), kBlue);
    EXPECT_EQ(tiles->GetPixel(3, 4), kBlue);
    EXPECT_EQ(tiles->GetPixel(3, 2), kRed);
    EXPECT_EQ(tiles->GetPixel(12, 6), kRed);
    const auto bricks = TextureBuilder::Tiles(16, 8, 2, 2, kRed, kBlue, 1, true);
    EXPECT_EQ(bricks->GetPixel(8, 2), kBlue) << "first row unshifted";
    EXPECT_EQ(bricks->GetPixel(8, 6), kRed) << "second row shifted by half a tile";
    // Half a tile is 4 pixels, so the upper row's joint moves from column 8 to column 4.
    EXPECT_EQ(bricks->GetPixel(4, 6), kBlue);
}

TEST(TextureBuilder, SoftCircleFadesOutFromTheCentre) {
    const auto dot = TextureBuilder::SoftCircle(32, 0.0f);
    EXPECT_GT(dot->GetPixel(16, 16).w, 0.95f);
    EXPECT_EQ(dot->GetPixel(0, 0).w, 0.0f);
    // Above any alpha, so the first comparison passes and the rest check that the fade never rises
    // again.
    float last = 2.0f;
    for (int x = 16; x < 32; ++x) {
        const float alpha = dot->GetPixel(x, 16).w;
        EXPECT_LE(alpha, last);
        last = alpha;
    }
    EXPECT_LT(last, 0.05f);
}

TEST(TexturePainter, ShapesCoverInsideFullyOutsideNotAndEdgesInPart) {
    Texture texture("face", 32, 32, kClear);
    TexturePainter painter(texture);
    painter.FillCircle({8, 8}, 5.0f, kRed);
    EXPECT_EQ(texture.GetPixel(8, 8), kRed);
    EXPECT_EQ(texture.GetPixel(8, 15), kClear);
    // The pixel's centre is at (11.5, 11.5), about 4.95 from the circle's centre with a radius of
    // 5, so the rim cuts through the pixel.
    const float edge = texture.GetPixel(11, 11).w;  // its centre lies just inside the rim
    EXPECT_GT(edge, 0.3f);
    EXPECT_LT(edge, 1.0f);

    painter.FillPolygon(StarOutline({24, 24}, 7.0f, 3.0f, 5), kBlue);
    EXPECT_EQ(texture.GetPixel(24, 24), kBlue);
    EXPECT_EQ(texture.GetPixel(24, 27), kBlue) << "the top arm";
    EXPECT_EQ(texture.GetPixel(29, 28), kClear) << "between two tips";

    painter.DrawLine({2, 28}, {12, 28}, 2.0f, kBlue);
    // A width of 2 around y = 28 covers 27 to 29, so pixel row 28 is filled completely.
    EXPECT_EQ(texture.GetPixel(7, 28), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(texture.GetPixel(7, 25), kClear);
}

TEST(TexturePainter, ArcsFollowTheirCircleOnlyBetweenTheirAngles) {
    Texture texture("smile", 32, 32, kClear);
    TexturePainter painter(texture);
    // Angles run counterclockwise from the right, so 200 to 340 passes through 270, straight down.
    // The stroke covers radii 9 to 11.
    painter.DrawArc({16, 16}, 10.0f, 200.0f, 340.0f, 2.0f, kRed);  // the lower part: a smile
    EXPECT_EQ(texture.GetPixel(15, 6), kRed) << "straight below the centre";
    EXPECT_EQ(texture.GetPixel(15, 25), kClear) << "straight above: outside the sweep";
    EXPECT_EQ(texture.GetPixel(15, 15), kClear) << "the centre";
    // This pixel is on the ring at about 357 degrees, some 3 units beyond the end and out of reach
    // of the cap, whose radius is 1.
    EXPECT_EQ(texture.GetPixel(25, 15), kClear) << "at 0 degrees, past the end";
    const glm::vec2 end =
        glm::vec2(16, 16) + 10.0f * glm::vec2(std::cos(glm::radians(340.0f)), std::sin(glm::radians(340.0f)));
    EXPECT_GT(texture.GetPixel(static_cast<int>(end.x), static_cast<int>(end.y)).w, 0.5f) << "round end cap";
}

TEST(TexturePainter, HalfTransparentPaintBlendsOverWhatIsThere) {
    Texture texture("tint", 4, 4, kRed);
    TexturePainter painter(texture);
    painter.FillRect({0, 0}, {4, 4}, {0, 0, 1, 0.5f});
    const glm::vec4 mixed = texture.GetPixel(1, 1);
    // Half blue over opaque red leaves half of each. Bytes cannot hold 0.5 exactly, hence the
    // tolerance, while alpha stays at exactly 1.
    EXPECT_NEAR(mixed.x, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.z, 0.5f, 0.01f);
    EXPECT_EQ(mixed.w, 1.0f);
    // Clearing replaces instead of blending; a fully transparent colour blended over the paint
    // would change nothing.
    painter.Clear(kClear);
    EXPECT_EQ(texture.GetPixel(2, 2), kClear);
}

}  // namespace
}  // namespace rn::test
