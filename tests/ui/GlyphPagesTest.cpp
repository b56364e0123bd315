/*
 * Checks how glyph bitmaps are packed into texture pages: first with made-up sizes given straight
 * to GlyphPages, then through a real font whose atlases for several pixel sizes must use the same
 * pages.
 */
#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/GlyphPages.h"

namespace rn::test {
namespace {

struct Placed {
    GlyphPages::Spot spot;
    int width;
    int height;
};

// Bitmaps that share only an edge do not overlap, nor do bitmaps on different pages.
bool Overlap(const Placed& a, const Placed& b) {
    return a.spot.page == b.spot.page && a.spot.left < b.spot.left + b.width &&
           b.spot.left < a.spot.left + a.width && a.spot.bottom < b.spot.bottom + b.height &&
           b.spot.bottom < a.spot.bottom + a.height;
}

TEST(GlyphPages, BitmapsOfMixedSizesFillAPageBeforeTheNextWithoutOverlapping) {
    GlyphPages pages;
    std::vector<Placed> placed;
    const int sides[] = {19, 48, 25, 100, 33, 7, GlyphPages::kLargest};
    for (int i = 0; i < 400; ++i) {
        const int width = sides[i % 7];
        // Heights run three entries ahead of widths, so shapes differ: 19 by 100, then 48 by 33.
        const int height = sides[(i + 3) % 7];
        const Placed next{pages.Place(width, height), width, height};
        ASSERT_NE(next.spot.page, nullptr);
        // Each bitmap keeps at least one pixel of distance from the page edges.
        EXPECT_GE(next.spot.left, 1);
        EXPECT_GE(next.spot.bottom, 1);
        EXPECT_LE(next.spot.left + width, GlyphPages::kPageSize - 1);
        EXPECT_LE(next.spot.bottom + height, GlyphPages::kPageSize - 1);
        for (const Placed& earlier : placed) {
            ASSERT_FALSE(Overlap(next, earlier)) << "bitmap " << i;
        }
        placed.push_back(next);
    }
    // With a single page the loop below would check nothing.
    ASSERT_GT(pages.pages().size(), 1u);
    // Pages follow one another: once a new page is started, none before it is used again.
    for (std::size_t i = 1; i < placed.size(); ++i) {
        if (placed[i].spot.page != placed[i - 1].spot.page) {
            for (std::size_t j = i; j < placed.size(); ++j) {
                // The page just left must not turn up again in any later placement.
                EXPECT_NE(placed[j].spot.page, placed[i - 1].spot.page);
            }
        }
    }
}

TEST(GlyphPages, AFontsSizesShareItsPages) {
    std::string error;
    const std::shared_ptr<Font> font = Font::Load(Font::kDefaultPath, error);
    ASSERT_NE(font, nullptr) << error;
    std::map<int, const Texture*> pageOf;
    for (const int size : {23, 32, 36, 37, 40, 43, 48}) {
        const AtlasGlyph& glyph = font->Atlas(size).Glyph(font->GlyphIndex(U'W'));
        ASSERT_NE(glyph.page, nullptr);
        pageOf[size] = glyph.page;
    }
    for (const auto& [size, page] : pageOf) {
        EXPECT_EQ(page, pageOf[23]) << size << " px";
    }
    // Compares addresses: both sizes must use the same GlyphPages object, not merely equal ones.
    EXPECT_EQ(&font->Atlas(23).pages(), &font->Atlas(48).pages());
}

}  // namespace
}  // namespace rn::test
