#pragma once

#include <memory>
#include <vector>

namespace rn {

class Texture;

// The textures one font's glyphs of every size are packed into, row by row: white, their alpha
// the coverage. A full page is followed by a new one, so a glyph once placed keeps its place and
// its texture coordinates. The sizes share the pages: a size alone fills a row or two of a page,
// and a page costs a megabyte here and more on the GPU.
class GlyphPages {
public:
    static constexpr int kPageSize = 512;
    static constexpr int kLargest = kPageSize - 2;  // a bitmap's largest side, padding left out

    struct Spot {
        Texture* page = nullptr;
        int left = 0;  // the bitmap's lower-left pixel
        int bottom = 0;
    };
    // Room for a bitmap of at most kLargest each way.
    Spot Place(int width, int height);

    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    void StartPage();

    std::vector<std::shared_ptr<Texture>> pages_;
    int penX_ = 0;
    int shelfY_ = 0;  // bottom of the shelf being filled; shelves stack upwards
    int shelfHeight_ = 0;
};

}  // namespace rn
