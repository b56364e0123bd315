#include "engine/ui/GlyphAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace rn {
namespace {

constexpr int kPadding = 1;  // keeps neighbours from bleeding in under filtering
constexpr int kLargest = GlyphAtlas::kPageSize - 2 * kPadding;

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

void GlyphAtlas::StartPage() {
    auto page = std::make_shared<Texture>("glyphs " + std::to_string(pixelSize_) + "px", kPageSize, kPageSize,
                                          glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    page->SetWrapMode(WrapMode::Clamp);
    pages_.push_back(std::move(page));
    penX_ = 0;
    shelfY_ = 0;
    shelfHeight_ = 0;
}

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
    glyph.width = std::min(x1 - x0, kLargest);
    glyph.height = std::min(y1 - y0, kLargest);
    glyph.offset = {static_cast<float>(x0), static_cast<float>(-y0)};
    if (glyph.width <= 0 || glyph.height <= 0) {
        return glyphs_.emplace(glyphIndex, glyph).first->second;
    }
    if (pages_.empty()) {
        StartPage();
    }
    if (penX_ + glyph.width + 2 * kPadding > kPageSize) {
        penX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (shelfY_ + glyph.height + 2 * kPadding > kPageSize) {
        StartPage();
    }
    const int left = penX_ + kPadding;
    const int bottom = shelfY_ + kPadding;
    scratch_.assign(static_cast<std::size_t>(glyph.width * glyph.height), 0);
    stbtt_MakeGlyphBitmap(&font_.info(), scratch_.data(), glyph.width, glyph.height, glyph.width, scale,
                          scale, glyphIndex);
    // The bitmap comes top row first; textures keep their bottom row first.
    Texture& page = *pages_.back();
    auto& pixels = page.mutablePixels();
    for (int row = 0; row < glyph.height; ++row) {
        const int y = bottom + glyph.height - 1 - row;
        for (int column = 0; column < glyph.width; ++column) {
            pixels[static_cast<std::size_t>(y * kPageSize + left + column)].w =
                scratch_[row * glyph.width + column];
        }
    }
    page.Apply();
    constexpr float kTexel = 1.0f / static_cast<float>(kPageSize);
    glyph.page = &page;
    glyph.uv = {left * kTexel, bottom * kTexel, glyph.width * kTexel, glyph.height * kTexel};
    penX_ += glyph.width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, glyph.height + kPadding);
    return glyphs_.emplace(glyphIndex, glyph).first->second;
}

}  // namespace rn
