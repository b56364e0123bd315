#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace rn {

// A stretch of text drawn in one size and colour.
struct TextRun {
    std::u32string text;
    float size;                      // font size in canvas units
    std::optional<glm::vec4> color;  // none: the label's own colour
    bool operator==(const TextRun&) const = default;
};

// Splits a label's text at its markup: <size=200%> (of the label's size), <size=40> (units),
// <color=#RRGGBB> or <color=#RRGGBBAA>, each closed by </size> or </color>. Anything else that
// looks like a tag, and a closing tag with nothing open, stays as plain text.
std::vector<TextRun> ParseMarkup(std::string_view text, float baseSize);

}  // namespace rn
