#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/GlyphPages.h"
#include "engine/ui/Rect.h"

namespace rn {

class Font;
class Texture;

struct AtlasGlyph {
    const Texture* page = nullptr;  // none for glyphs without ink (spaces)
    Rect uv;                        // where the bitmap sits in its page, texture coordinates
    int width = 0;                  // bitmap size in pixels
    int height = 0;
    glm::vec2 offset{0.0f};  // bitmap's upper-left corner from the pen on the baseline, y up
};

// Coverage bitmaps of one font at one pixel size, placed in the font's glyph pages.
class GlyphAtlas {
public:
    GlyphAtlas(const Font& font, GlyphPages& pages, int pixelSize);

    // Rasterizes the glyph the first time it is asked for.
    const AtlasGlyph& Glyph(int glyphIndex);

    int pixelSize() const { return pixelSize_; }
    // The pages the font's glyphs of every size are on.
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_.pages(); }

private:
    const Font& font_;
    GlyphPages& pages_;
    int pixelSize_;
    std::unordered_map<int, AtlasGlyph> glyphs_;
    std::vector<unsigned char> scratch_;
};

}  // namespace rn
