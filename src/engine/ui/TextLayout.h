#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/TextMarkup.h"

namespace rn {

class Font;
class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextLayoutSettings {
    Rect area;  // the label's rectangle, in its own space
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    // Screen pixels per canvas unit: glyphs are rasterized at the size they appear on screen.
    float pixelsPerUnit = 1.0f;
};

struct LaidGlyph {
    Rect quad;  // in the label's space
    Rect uv;    // in its glyph atlas page
    const Texture* page;
    std::optional<glm::vec4> color;  // from markup; none: the label's colour
};

struct LaidLine {
    float top;  // in the label's space
    float baseline;
    float height;
    float width;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidLine> lines;
    glm::vec2 size{0.0f};  // of the whole block
};

// Breaks the runs into lines (at '\n' and, with word wrap, at the last space that keeps a line
// inside the area, or mid-word when a word alone is too long), sizes each line by the largest
// text on it, and aligns the block in the area. Text may overflow the area.
TextLayout LayOutText(Font& font, const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

}  // namespace rn
