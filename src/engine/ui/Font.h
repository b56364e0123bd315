#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace rn {

class GlyphAtlas;
class GlyphPages;

// A TrueType font file, read once, with its glyph atlases (one per pixel size, each filled as
// glyphs are first asked for).
class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The same font object for the same path; nothing (and `error` set) when the file is missing
    // or not a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path, std::string& error);
    // DejaVu Sans; nothing when it is not installed (the reason is logged once).
    static std::shared_ptr<Font> Default();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // Heights above and below the baseline and the gap between lines, for an em of `size`.
    struct VerticalMetrics {
        float ascent;
        float descent;  // positive
        float lineGap;
    };
    VerticalMetrics Metrics(float size) const;
    // The glyph for a code point (0, the font's missing-glyph box, when it has none).
    int GlyphIndex(char32_t codepoint) const;
    float Advance(int glyph, float size) const;
    float Kerning(int left, int right, float size) const;
    // Scale from font units to pixels for an em of `size`.
    float ScaleFor(float size) const;

    GlyphAtlas& Atlas(int pixelSize);
    const stbtt_fontinfo& info() const { return *info_; }

private:
    Font() = default;

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    mutable std::unordered_map<char32_t, int> glyphs_;
    std::unique_ptr<GlyphPages> pages_;  // shared by the atlases of every size
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace rn
