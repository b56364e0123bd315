#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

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

// Coverage bitmaps of one font at one pixel size, packed row by row into white textures whose
// alpha is the coverage. A full page is followed by a new one, so a glyph once placed keeps its
// place and its texture coordinates.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 512;

    GlyphAtlas(const Font& font, int pixelSize);

    // Rasterizes the glyph the first time it is asked for.
    const AtlasGlyph& Glyph(int glyphIndex);

    int pixelSize() const { return pixelSize_; }
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    void StartPage();

    const Font& font_;
    int pixelSize_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::unordered_map<int, AtlasGlyph> glyphs_;
    std::vector<unsigned char> scratch_;
    int penX_ = 0;
    int shelfY_ = 0;  // bottom of the shelf being filled; shelves stack upwards
    int shelfHeight_ = 0;
};

}  // namespace rn
