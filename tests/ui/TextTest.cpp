/*
 * Checks text on its way from bytes to mesh: UTF-8 decoding, splitting into runs by size and
 * colour tags, line breaking and alignment, rasterizing glyphs into an atlas, and the vertices for
 * drawing. The label tests set properties on a Text and then call Layout() or BuildMesh() again,
 * so they also show that a change reaches the next result. Glyph and line coordinates are canvas
 * units from the centre of the label's rectangle, with y upwards, while glyph bitmaps are sized in
 * screen pixels.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/Utf8.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// A run is UTF-32 text, a size in units and a colour; {} for the colour means that no tag set one.
struct MarkupCase {
    const char* what;
    const char* text;
    std::vector<TextRun> runs;
};

// A tag is taken out of the text when it is recognized and its value parses; otherwise its
// characters stay in the run with their neighbours. Percentages refer to the label's 36 and not to
// the enclosing tag: 50% inside 200% gives 18, not 36. A closing tag brings back what was in force
// before its opening one.
TEST(TextMarkup, SplitsTextIntoRunsAtSizeAndColourTags) {
    const glm::vec4 red{1, 0, 0, 1};
    const glm::vec4 halfGreen{0, 1, 0, 128 / 255.0f};
    const MarkupCase cases[] = {
        {"plain", "Level", {{U"Level", 36, {}}}},
        {"the level button", "<size=200%>12</size>\nLevel", {{U"12", 72, {}}, {U"\nLevel", 36, {}}}},
        {"absolute size", "a<size=20>b</size>", {{U"a", 36, {}}, {U"b", 20, {}}}},
        {"percent of the label's size, also when nested",
         "<size=200%><size=50%>x</size></size>",
         {{U"x", 18, {}}}},
        {"colour", "<color=#FF0000>x</color>y", {{U"x", 36, red}, {U"y", 36, {}}}},
        {"colour with alpha", "<color=#00ff0080>x</color>", {{U"x", 36, halfGreen}}},
        {"unclosed tags run to the end", "<size=50%>ab", {{U"ab", 18, {}}}},
        {"unknown tags are text", "<b>bold</b>", {{U"<b>bold</b>", 36, {}}}},
        {"a closing tag with nothing open is text", "a</size>", {{U"a</size>", 36, {}}}},
        {"malformed values are text", "<size=big>x<size=-5>", {{U"<size=big>x<size=-5>", 36, {}}}},
        {"a lone angle bracket is text", "3 < 4", {{U"3 < 4", 36, {}}}},
        {"bad colours are text", "<color=red>x", {{U"<color=red>x", 36, {}}}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseMarkup(c.text, 36), c.runs);
    }
}

TEST(TextMarkup, DecodesUtf8AndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("Кристаллы куплены!"), U"Кристаллы куплены!");
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the \xFF escape.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFDb");
    EXPECT_EQ(DecodeUtf8("\xD0"), U"\uFFFD");            // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong '/'
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x8E\x89"), U"\U0001F389");
}

class Label : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the label tests can use
        // the default font without checking it.
        ASSERT_NE(Font::Default(), nullptr) << "DejaVu Sans is needed (fonts-dejavu-core)";
    }

    Text& MakeLabel(const std::string& text, glm::vec2 size, TextAnchor alignment = TextAnchor::UpperLeft) {
        Canvas& canvas = MakeCanvas();
        RectTransform& layout = MakeElement("label", canvas, {0, 0}, size);
        auto& label = layout.gameObject().AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(36);
        label.SetAlignment(alignment);
        return label;
    }

    // Inside this class the name hides the mesh version inherited from UiBuilders. With no glyphs
    // the starting values stay in place and the result is inside out, so callers need at least one
    // glyph.
    static Rect Bounds(const std::vector<LaidGlyph>& glyphs) {
        glm::vec2 low(1e9f);
        glm::vec2 high(-1e9f);
        for (const LaidGlyph& glyph : glyphs) {
            low = glm::min(low, glyph.quad.min());
            high = glm::max(high, glyph.quad.max());
        }
        return Rect::MinMax(low, high);
    }
};

TEST_F(Label, DoubleSizeMarkupMakesATallerFirstLine) {
    Text& label = MakeLabel("<size=200%>1</size>\nLevel", {300, 300});
    const TextLayout& layout = label.Layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_NEAR(layout.lines[0].height, 2 * layout.lines[1].height, 0.01f);
    EXPECT_NEAR(layout.size.y, layout.lines[0].height + layout.lines[1].height, 0.01f);
    // One digit and five letters; the line break leaves no glyph.
    ASSERT_EQ(layout.glyphs.size(), 6u);
    const LaidGlyph& one = layout.glyphs[0];
    const LaidGlyph& capitalL = layout.glyphs[1];
    EXPECT_NEAR(one.quad.height / capitalL.quad.height, 2.0f, 0.1f);
    EXPECT_GT(capitalL.quad.yMax(), 0);  // the second line starts below the first
    EXPECT_LT(capitalL.quad.yMax(), one.quad.yMin());
    // Each size has bitmaps of its own, rasterized at that size (on the font's shared pages).
    EXPECT_EQ(one.page, capitalL.page);
    EXPECT_NEAR(one.uv.height / capitalL.uv.height, 2.0f, 0.15f);
}

TEST_F(Label, LineBreaksAndWordWrapKeepLinesInsideTheWidth) {
    Text& label = MakeLabel("Defeat all enemies on the level!", {200, 300});
    const TextLayout& wrapped = label.Layout();
    EXPECT_GE(wrapped.lines.size(), 3u);
    for (const LaidLine& line : wrapped.lines) {
        EXPECT_LE(line.width, 200.0f);
        EXPECT_GT(line.width, 0.0f);
    }
    // The right edge of the rectangle is at 200 / 2 = 100; half a unit is allowed for ink that
    // reaches past it.
    EXPECT_LE(Bounds(wrapped.glyphs).xMax(), 100.5f);

    label.SetWordWrap(false);
    const TextLayout& single = label.Layout();
    ASSERT_EQ(single.lines.size(), 1u);
    EXPECT_GT(single.lines[0].width, 400.0f);

    // A line break in the text counts even with word wrap off.
    label.SetText("Total moves\n3");
    EXPECT_EQ(label.Layout().lines.size(), 2u);

    // A word longer than the line is cut where it has to be, rather than overflowing.
    label.SetWordWrap(true);
    label.SetText("Сверхдлинноеслово");
    for (const LaidLine& line : label.Layout().lines) {
        EXPECT_LE(line.width, 200.0f);
    }
    EXPECT_GE(label.Layout().lines.size(), 2u);
}

struct AlignCase {
    TextAnchor alignment;
    float x;  // 0 left edge, 0.5 centre, 1 right edge of the 400×200 rectangle
    float y;  // 0 bottom, 0.5 middle, 1 top
};

TEST_F(Label, AlignmentPlacesTheBlockInTheRectangle) {
    const AlignCase cases[] = {
        {TextAnchor::UpperLeft, 0, 1},          {TextAnchor::UpperCenter, 0.5f, 1},
        {TextAnchor::UpperRight, 1, 1},         {TextAnchor::MiddleLeft, 0, 0.5f},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::LowerRight, 1, 0},
        {TextAnchor::LowerCenter, 0.5f, 0},
    };
    Text& label = MakeLabel("Mission success!", {400, 200});
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label.SetAlignment(c.alignment);
        const TextLayout& layout = label.Layout();
        ASSERT_EQ(layout.lines.size(), 1u);
        const LaidLine& line = layout.lines[0];
        const float left = -200 + (400 - line.width) * c.x;
        const float top = -100 + line.height + (200 - line.height) * c.y;
        EXPECT_NEAR(line.top, top, 0.01f);
        const Rect ink = Bounds(layout.glyphs);
        // Ink and advance differ by the side bearings, a few units at this size.
        EXPECT_NEAR(ink.xMin(), left, 8.0f);
        EXPECT_NEAR(ink.xMax(), left + line.width, 8.0f);
        EXPECT_LE(ink.yMax(), top);
        EXPECT_GE(ink.yMin(), top - line.height);
    }
}

TEST_F(Label, GlyphsAreRasterizedOnceAtTheSizeTheyAppearOnScreen) {
    // Set before the label is laid out: twice the reference gives a scale of 2, so font size 36 is
    // rasterized at 72 pixels, which is the atlas asked for below.
    SetScreen(3840, 2160);
    Text& label = MakeLabel("Ж", {200, 100});
    // A font no other test draws with, so its atlas starts empty.
    std::string error;
    label.SetFont(Font::Load(Font::kDefaultBoldPath, error));
    ASSERT_NE(label.font(), nullptr) << error;
    const TextLayout& layout = label.Layout();
    ASSERT_EQ(layout.glyphs.size(), 1u);
    const LaidGlyph& glyph = layout.glyphs[0];
    const GlyphAtlas& atlas = label.font()->Atlas(72);
    ASSERT_EQ(atlas.pages().size(), 1u);
    const Texture& page = *atlas.pages()[0];
    EXPECT_EQ(glyph.page, &page);
    // Twice the units on a screen twice the reference: 72 pixels to the em, about 50 wide.
    EXPECT_NEAR(glyph.uv.width * page.width(), 2 * glyph.quad.width, 0.01f);
    EXPECT_GT(glyph.uv.width * page.width(), 40);

    int inked = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const bool inside = glyph.uv.Contains({(x + 0.5f) / page.width(), (y + 0.5f) / page.height()});
            const bool ink = page.pixels()[static_cast<std::size_t>(y * page.width() + x)].w > 128;
            EXPECT_TRUE(inside || !ink) << "ink outside the glyph at " << x << ", " << y;
            inked += ink;
        }
    }
    EXPECT_GT(inked, 300);

    // Repeating a glyph at the same size has to be served from the atlas; an unchanged version
    // shows that the page was not written again.
    const std::uint64_t version = page.version();
    label.SetText("ЖЖЖ");
    label.Layout();
    EXPECT_EQ(page.version(), version);
}

TEST_F(Label, MeshUsesTheLabelColourUnlessMarkupSetsOne) {
    Text& label = MakeLabel("a<color=#00FF00>b</color>", {200, 100});
    label.SetColor({1, 1, 1, 0.5f});
    UiMesh mesh;
    label.BuildMesh(mesh);
    // Four vertices per glyph, so vertex 4 is the first one of the b.
    ASSERT_EQ(mesh.vertices().size(), 8u);
    EXPECT_EQ(mesh.vertices()[0].color, glm::vec4(1, 1, 1, 0.5f));
    // The tag's colour replaces the label's entirely: the label's alpha of 0.5 is not multiplied
    // in.
    EXPECT_EQ(mesh.vertices()[4].color, glm::vec4(0, 1, 0, 1));
    ASSERT_EQ(mesh.sections().size(), 1u);
    EXPECT_NE(mesh.sections()[0].texture, nullptr);

    label.SetColor({1, 0, 0, 1});  // a fade or colour tween between frames
    mesh.Clear();
    label.BuildMesh(mesh);
    EXPECT_EQ(mesh.vertices()[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh.vertices()[4].color, glm::vec4(0, 1, 0, 1));
}

TEST(FontFiles, MissingOrBrokenFontIsAnErrorNotACrash) {
    std::string error;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf", error), nullptr);
    EXPECT_THAT(error, ::testing::HasSubstr("/nonexistent/font.ttf"));
    // On Linux neither of these holds a font; /dev/null yields no bytes at all, which covers empty
    // input.
    for (const char* notAFont : {"/etc/hostname", "/dev/null"}) {
        // Cleared so that the message of the previous load can't satisfy the check below.
        error.clear();
        EXPECT_EQ(Font::Load(notAFont, error), nullptr);
        EXPECT_THAT(error, ::testing::HasSubstr("not a TrueType font"));
    }
}

}  // namespace
}  // namespace rn::test
