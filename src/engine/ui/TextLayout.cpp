/*
 * Breaks styled text into lines and places its visible glyphs as quads in the given area.
 * LayOutText has Breaker measure the characters and split them into spans, then goes over the
 * spans twice: first for line heights and the total size, then for positions, since vertical
 * alignment needs the total height before the first line can be placed. Breaker keeps references
 * to the font and the runs, so both must outlive it.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"

namespace rn {
namespace {

// Larger text is drawn from the atlas of this size, stretched.
constexpr int kMaxAtlasPixels = 256;

// One character of the joined runs; the advance leaves kerning out and is 0 for a line break.
struct Item {
    char32_t ch;
    std::size_t run;
    int glyph;
    float advance;
};

// Items from begin up to, but not including, end. The space or line break that ended the line lies
// outside it.
struct Span {
    std::size_t begin;
    std::size_t end;
    std::size_t styleRun;  // sizes an empty line
};

// Blanks move the pen but draw nothing, and at the end of a line they do not count towards its
// width.
bool IsBlank(char32_t ch) {
    return ch == U' ' || ch < 0x20;
}

class Breaker {
public:
    Breaker(Font& font, const std::vector<TextRun>& runs) : font_(font), runs_(runs) {
        for (std::size_t r = 0; r < runs.size(); ++r) {
            for (const char32_t ch : runs[r].text) {
                const int glyph = font.GlyphIndex(ch);
                items_.push_back({ch, r, glyph, ch == U'\n' ? 0.0f : font.Advance(glyph, runs[r].size)});
            }
        }
    }

    const std::vector<Item>& items() const { return items_; }

    // The advance of item i after item i - 1 on the same line, kerning included.
    float Step(std::size_t i, std::size_t lineBegin) const {
        const Item& item = items_[i];
        float step = item.advance;
        // Kerning is looked up at a single size, so a pair that straddles two runs gets none; nor
        // does the first item of a line, which has no left neighbour.
        if (i > lineBegin && items_[i - 1].run == item.run) {
            step += font_.Kerning(items_[i - 1].glyph, item.glyph, runs_[item.run].size);
        }
        return step;
    }

    // Leaves trailing blanks out, so centred and right-aligned lines sit by their last visible
    // glyph.
    float Width(const Span& span) const {
        std::size_t end = span.end;
        while (end > span.begin && IsBlank(items_[end - 1].ch)) {
            --end;
        }
        float width = 0.0f;
        for (std::size_t i = span.begin; i < end; ++i) {
            width += Step(i, span.begin);
        }
        return width;
    }

    // Greedy wrapping: x is the width of the line so far and lastSpace its latest break point.
    // With advances of 1, no kerning and a width of 5, "aaa bbb" overflows at the second b, breaks
    // at the space and gives the spans 0 to 3 and 4 to 7.
    std::vector<Span> Lines(bool wordWrap, float maxWidth) const {
        std::vector<Span> lines;
        const std::size_t count = items_.size();
        std::size_t begin = 0;
        std::size_t lastSpace = count;  // none on this line
        float x = 0.0f;
        const auto endLine = [&](std::size_t end, std::size_t next) {
            // An empty line takes its style from the line break that ends it, or from the last
            // item when the text finishes on a line break.
            const std::size_t style = end > begin ? items_[begin].run : items_[std::min(end, count - 1)].run;
            lines.push_back({begin, end, style});
            begin = next;
            lastSpace = count;
            x = 0.0f;
        };
        std::size_t i = 0;
        while (i < count) {
            const char32_t ch = items_[i].ch;
            if (ch == U'\n') {
                endLine(i, i + 1);
                ++i;
                continue;
            }
            const float step = Step(i, begin);
            // Demanding i > begin keeps at least one item on a line; otherwise a glyph wider than
            // the area would break for ever. A space does not trigger a break but hangs over the
            // edge.
            if (wordWrap && x + step > maxWidth && i > begin && ch != U' ') {
                // A space that opens the line is no break point, as it would leave an empty line
                // behind; the word is then cut before item i.
                if (lastSpace != count && lastSpace > begin) {
                    endLine(lastSpace, lastSpace + 1);
                } else {
                    endLine(i, i);
                }
                // The items from the break up to i now belong to the new line, so their width is
                // summed afresh before item i is tried again.
                for (std::size_t k = begin; k < i; ++k) {
                    x += Step(k, begin);
                }
                continue;
            }
            if (ch == U' ') {
                lastSpace = i;
            }
            x += step;
            ++i;
        }
        // The last line has no break to close it. Text that ends in a line break gains an empty
        // line here, while empty text has no lines.
        if (count > 0) {
            endLine(count, count);
        }
        return lines;
    }

private:
    Font& font_;
    const std::vector<TextRun>& runs_;
    std::vector<Item> items_;
};

float StartX(TextAnchor alignment, const Rect& area, float width) {
    switch (alignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return area.center().x - width * 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return area.xMax() - width;
        default:
            return area.xMin();
    }
}

// y grows upwards and the result is the upper edge of the whole block: text 40 high, centred in an
// area from 0 to 100, starts at 70.
float TopY(TextAnchor alignment, const Rect& area, float height) {
    switch (alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return area.center().y + height * 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return area.yMin() + height;
        default:
            return area.yMax();
    }
}

}  // namespace

TextLayout LayOutText(Font& font, const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    const Breaker breaker(font, runs);
    const std::vector<Item>& items = breaker.items();
    const std::vector<Span> spans = breaker.Lines(settings.wordWrap, settings.area.width);

    TextLayout layout;
    std::vector<Font::VerticalMetrics> metrics;
    for (const Span& span : spans) {
        // Starting from styleRun gives an empty line its height; where sizes mix, the largest of
        // each metric wins.
        Font::VerticalMetrics line = font.Metrics(runs[span.styleRun].size);
        for (std::size_t i = span.begin; i < span.end; ++i) {
            const Font::VerticalMetrics own = font.Metrics(runs[items[i].run].size);
            line = {std::max(line.ascent, own.ascent), std::max(line.descent, own.descent),
                    std::max(line.lineGap, own.lineGap)};
        }
        metrics.push_back(line);
        const float height = line.ascent + line.descent + line.lineGap;
        layout.lines.push_back({0.0f, 0.0f, height, breaker.Width(span)});
        layout.size = {std::max(layout.size.x, layout.lines.back().width), layout.size.y + height};
    }

    float top = TopY(settings.alignment, settings.area, layout.size.y);
    for (std::size_t l = 0; l < spans.size(); ++l) {
        LaidLine& line = layout.lines[l];
        line.top = top;
        line.baseline = top - metrics[l].ascent;
        top -= line.height;
        float pen = StartX(settings.alignment, settings.area, line.width);
        for (std::size_t i = spans[l].begin; i < spans[l].end; ++i) {
            const Item& item = items[i];
            pen += breaker.Step(i, spans[l].begin) - item.advance;  // kerning before the glyph
            const TextRun& run = runs[item.run];
            if (!IsBlank(item.ch)) {
                // Size 36 at 2 pixels per unit uses the 72-pixel atlas, at 0.5 units per texel.
                // Size 200 would need 400 pixels, so it is capped at 256 and drawn at about 0.78
                // units per texel.
                const int pixels = std::clamp(
                    static_cast<int>(std::lround(run.size * settings.pixelsPerUnit)), 1, kMaxAtlasPixels);
                const AtlasGlyph& glyph = font.Atlas(pixels).Glyph(item.glyph);
                // A glyph without a page adds no quad, but the pen still moves on by its advance.
                if (glyph.page) {
                    const float unitsPerTexel = run.size / static_cast<float>(pixels);
                    const glm::vec2 size = glm::vec2(glyph.width, glyph.height) * unitsPerTexel;
                    // The offset leads from the pen and baseline to the glyph's upper left corner,
                    // while Rect starts at the lower left, hence the height taken off.
                    const glm::vec2 corner(pen + glyph.offset.x * unitsPerTexel,
                                           line.baseline + glyph.offset.y * unitsPerTexel - size.y);
                    layout.glyphs.push_back(
                        {Rect{corner.x, corner.y, size.x, size.y}, glyph.uv, glyph.page, run.color});
                }
            }
            pen += item.advance;
        }
    }
    return layout;
}

}  // namespace rn
