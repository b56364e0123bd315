#include "engine/ui/GlyphAtlas.h"

#include <stb_truetype.h>

#include <algorithm>

#include "engine/ui/Font.h"

namespace rn {
namespace {

constexpr int kPadding = 1;  // keeps neighbours from bleeding in under filtering

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font, int pixelSize)
    : font_(font), pixelSize_(pixelSize), pixels_(static_cast<std::size_t>(kWidth * height_), 0) {}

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
    glyph.width = std::min(x1 - x0, kWidth - 2 * kPadding);
    glyph.height = y1 - y0;
    glyph.offset = {static_cast<float>(x0), static_cast<float>(-y0)};
    if (glyph.width > 0 && glyph.height > 0) {
        if (penX_ + glyph.width + kPadding > kWidth) {
            penX_ = 0;
            penY_ += rowHeight_;
            rowHeight_ = 0;
        }
        const int needed = penY_ + glyph.height + 2 * kPadding;
        if (needed > height_) {
            while (height_ < needed) {
                height_ *= 2;
            }
            pixels_.resize(static_cast<std::size_t>(kWidth * height_), 0);
        }
        glyph.x = penX_ + kPadding;
        glyph.y = penY_ + kPadding;
        stbtt_MakeGlyphBitmap(&font_.info(), pixels_.data() + glyph.y * kWidth + glyph.x, glyph.width,
                              glyph.height, kWidth, scale, scale, glyphIndex);
        penX_ += glyph.width + kPadding;
        rowHeight_ = std::max(rowHeight_, glyph.height + kPadding);
        ++version_;
    }
    return glyphs_.emplace(glyphIndex, glyph).first->second;
}

}  // namespace rn
