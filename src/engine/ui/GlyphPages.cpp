/*
 * Packs bitmaps left to right on shelves, starting a new shelf when the row is full and a new page
 * when the height runs out.
 */
#include "engine/ui/GlyphPages.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace rn {
namespace {

constexpr int kPadding = 1;  // keeps neighbours from bleeding in under filtering

}  // namespace

void GlyphPages::StartPage() {
    auto page = std::make_shared<Texture>("glyphs", kPageSize, kPageSize, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    page->SetWrapMode(WrapMode::Clamp);
    pages_.push_back(std::move(page));
    penX_ = 0;
    shelfY_ = 0;
    shelfHeight_ = 0;
}

GlyphPages::Spot GlyphPages::Place(int width, int height) {
    if (pages_.empty()) {
        StartPage();
    }
    // Padding counts on both sides: a 510-pixel bitmap needs 512 and just fits an empty row.
    if (penX_ + width + 2 * kPadding > kPageSize) {
        penX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + 2 * kPadding > kPageSize) {
        StartPage();
    }
    const Spot spot{pages_.back().get(), penX_ + kPadding, shelfY_ + kPadding};
    // Only one padding is added, as neighbours share the gap.
    penX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return spot;
}

}  // namespace rn
