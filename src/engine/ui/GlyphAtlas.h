#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace rn {

class Font;

struct AtlasGlyph {
    int x = 0;  // where the bitmap sits in the atlas, in pixels, rows counted from the top
    int y = 0;
    int width = 0;
    int height = 0;
    glm::vec2 offset{0.0f};  // bitmap's upper-left corner from the pen on the baseline, y up
};

// Coverage bitmaps of one font at one pixel size, packed row by row into one greyscale image.
// The image only grows (downwards), so a glyph once placed keeps its pixel position.
class GlyphAtlas {
public:
    static constexpr int kWidth = 1024;

    GlyphAtlas(const Font& font, int pixelSize);

    // Rasterizes the glyph the first time it is asked for.
    const AtlasGlyph& Glyph(int glyphIndex);

    int pixelSize() const { return pixelSize_; }
    int width() const { return kWidth; }
    int height() const { return height_; }
    // One byte of coverage per pixel, top row first.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Goes up whenever pixels change, so a GPU copy knows when to refresh.
    std::uint64_t version() const { return version_; }

private:
    const Font& font_;
    int pixelSize_;
    int height_ = 64;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<int, AtlasGlyph> glyphs_;
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace rn
