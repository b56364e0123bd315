/*
 * Loads font files through stb_truetype and answers measurements in pixels, scaling the font's own
 * units by the em size. Load shares one Font per path, and each Font creates its glyph atlases on
 * demand, all drawing on one set of pages.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <fstream>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/ui/GlyphAtlas.h"

namespace rn {

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path, std::string& error) {
    // Weak pointers, so the cache keeps no font alive: once the last owner lets go, the next Load
    // reads the file again.
    static std::map<std::filesystem::path, std::weak_ptr<Font>> loaded;
    if (auto existing = loaded[path].lock()) {
        return existing;
    }
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error = "cannot open font file " + path.string();
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    // The file was opened at its end, so tellg gives its size.
    font->data_.resize(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(font->data_.data()),
                   static_cast<std::streamsize>(font->data_.size()))) {
        error = "cannot read font file " + path.string();
        return nullptr;
    }
    // stb_truetype keeps a pointer into `data_`, which must not be resized or replaced once the
    // font is initialised.
    font->info_ = std::make_unique<stbtt_fontinfo>();
    // stb_truetype trusts the file; a font header is 12 bytes, so anything shorter is turned away
    // before it reads past the end. Only installed system fonts are loaded.
    constexpr std::size_t kHeaderSize = 12;
    const int offset =
        font->data_.size() < kHeaderSize ? -1 : stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(font->info_.get(), font->data_.data(), offset)) {
        error = "not a TrueType font: " + path.string();
        return nullptr;
    }
    // Recorded only on success, so a failed path is tried afresh next time.
    loaded[path] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    static std::once_flag tried;
    // Tried once per process: a failure is final, and a loaded default font stays alive through
    // the static pointer.
    std::call_once(tried, [] {
        std::string error;
        font = Load(kDefaultPath, error);
        if (!font) {
            LogError("UI font missing, texts stay empty (install fonts-dejavu-core): " + error);
        }
    });
    return font;
}

// Defined here, where the types behind the unique_ptr members are complete.
Font::~Font() = default;

float Font::ScaleFor(float size) const {
    return stbtt_ScaleForMappingEmToPixels(info_.get(), size);
}

Font::VerticalMetrics Font::Metrics(float size) const {
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &lineGap);
    const float scale = ScaleFor(size);
    // Fonts store descent as negative below the baseline: -500 units at scale 0.01 become 5.
    return {static_cast<float>(ascent) * scale, static_cast<float>(-descent) * scale,
            static_cast<float>(lineGap) * scale};
}

int Font::GlyphIndex(char32_t codepoint) const {
    // One lookup serves both cases, and a missing glyph's 0 is remembered too.
    const auto [it, added] = glyphs_.try_emplace(codepoint, 0);
    if (added) {
        it->second = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
    }
    return it->second;
}

float Font::Advance(int glyph, float size) const {
    int advance = 0;
    int leftBearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &leftBearing);
    return static_cast<float>(advance) * ScaleFor(size);
}

float Font::Kerning(int left, int right, float size) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), left, right)) * ScaleFor(size);
}

GlyphAtlas& Font::Atlas(int pixelSize) {
    auto& atlas = atlases_[pixelSize];
    if (!atlas) {
        if (!pages_) {
            pages_ = std::make_unique<GlyphPages>();
        }
        // The atlas keeps references to this font and its pages, so the pages must exist first and
        // neither may be replaced.
        atlas = std::make_unique<GlyphAtlas>(*this, *pages_, pixelSize);
    }
    return *atlas;
}

}  // namespace rn
