/*
 * Rasterizes glyphs on first request and remembers them by index. Each bitmap is drawn into a
 * scratch buffer, copied into the spot GlyphPages assigns and described by page, texture
 * coordinates and pen offset.
 */
#include "engine/ui/GlyphAtlas.h"

#include <stb_truetype.h>

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace rn {

GlyphAtlas::GlyphAtlas(const Font& font, GlyphPages& pages, int pixelSize)
    : font_(font), pages_(pages), pixelSize_(pixelSize) {}

// The reference stays valid as more glyphs are added, since unordered_map does not move its
// elements.
const AtlasGlyph& GlyphAtlas::Glyph(int glyphIndex) {
    if (const auto it = glyphs_.find(glyphIndex); it != glyphs_.end()) {
        return it->second;
    }
    const float scale = font_.ScaleFor(static_cast<float>(pixelSize_));
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&font_.info(), glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    AtlasGlyph glyph;
    // Place takes nothing larger than kLargest; a bigger glyph is cut off at that size.
    glyph.width = std::min(x1 - x0, GlyphPages::kLargest);
    glyph.height = std::min(y1 - y0, GlyphPages::kLargest);
    // stb_truetype counts y downwards, so a top edge at -12 becomes an offset of 12 above the
    // baseline.
    glyph.offset = {static_cast<float>(x0), static_cast<float>(-y0)};
    // Glyphs without ink are remembered as well, but take no room on a page.
    if (glyph.width <= 0 || glyph.height <= 0) {
        return glyphs_.emplace(glyphIndex, glyph).first->second;
    }
    const GlyphPages::Spot spot = pages_.Place(glyph.width, glyph.height);
    scratch_.assign(static_cast<std::size_t>(glyph.width * glyph.height), 0);
    stbtt_MakeGlyphBitmap(&font_.info(), scratch_.data(), glyph.width, glyph.height, glyph.width, scale,
                          scale, glyphIndex);
    // The bitmap comes top row first; textures keep their bottom row first.
    Texture& page = *spot.page;
    auto& pixels = page.mutablePixels();
    for (int row = 0; row < glyph.height; ++row) {
        // With bottom 1 and height 10, bitmap row 0 lands on y 10 and row 9 on y 1.
        const int y = spot.bottom + glyph.height - 1 - row;
        for (int column = 0; column < glyph.width; ++column) {
            pixels[static_cast<std::size_t>(y * GlyphPages::kPageSize + spot.left + column)].w =
                scratch_[row * glyph.width + column];
        }
    }
    page.Apply();
    constexpr float kTexel = 1.0f / static_cast<float>(GlyphPages::kPageSize);
    glyph.page = &page;
    glyph.uv = {spot.left * kTexel, spot.bottom * kTexel, glyph.width * kTexel, glyph.height * kTexel};
    return glyphs_.emplace(glyphIndex, glyph).first->second;
}

}  // namespace rn
