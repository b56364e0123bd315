/*
 * Splits marked-up text into runs in one left-to-right pass. Characters gather in a pending
 * buffer; when a bracketed piece parses as a tag that may apply, the buffer becomes a run in the
 * current style, and only then does the tag change that style. Open sizes and colours sit on two
 * separate stacks whose bottom entries are the label's defaults, so size and colour tags may close
 * in any order relative to each other.
 */
#include "engine/ui/TextMarkup.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "engine/core/FloatText.h"
#include "engine/ui/Utf8.h"

namespace rn {
namespace {

struct OpenSize {
    float size;
};
struct OpenColor {
    glm::vec4 color;
};
struct CloseSize {};
struct CloseColor {};
using Tag = std::variant<OpenSize, OpenColor, CloseSize, CloseColor>;

// A percentage is taken of the label's base size, not of an enclosing tag: with a base of 36, 50%
// gives 18 even inside size=200%.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) {
        value.remove_suffix(1);
    }
    const std::optional<float> number = FloatFromText(value);
    if (!number || !std::isfinite(*number) || *number <= 0.0f) {
        return std::nullopt;
    }
    return percent ? baseSize * *number / 100.0f : *number;
}

std::optional<glm::vec4> ParseColor(std::string_view value) {
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    // Alpha stays 1 unless given: seven characters fill channels 0 to 2, nine also fill channel 3.
    glm::vec4 color(1.0f);
    for (std::size_t channel = 0; channel * 2 + 1 < value.size(); ++channel) {
        unsigned int byte = 0;
        const char* first = value.data() + 1 + channel * 2;
        const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        // The end check rejects a pair such as 1G, where parsing stops after one digit without an
        // error.
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
        color[static_cast<int>(channel)] = static_cast<float>(byte) / 255.0f;
    }
    return color;
}

std::optional<Tag> ParseTag(std::string_view body, float baseSize) {
    if (body == "/size") {
        return CloseSize{};
    }
    if (body == "/color") {
        return CloseColor{};
    }
    if (body.starts_with("size=")) {
        if (const auto size = ParseSize(body.substr(5), baseSize)) {
            return OpenSize{*size};
        }
    }
    if (body.starts_with("color=")) {
        if (const auto color = ParseColor(body.substr(6))) {
            return OpenColor{*color};
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, float baseSize) {
    std::vector<TextRun> runs;
    std::vector<float> sizes{baseSize};
    std::vector<std::optional<glm::vec4>> colors{std::nullopt};
    std::string pending;
    const auto flush = [&] {
        // Adjacent tags leave nothing pending, so no empty run is made between them.
        if (!pending.empty()) {
            runs.push_back({DecodeUtf8(pending), sizes.back(), colors.back()});
            pending.clear();
        }
    };
    // A closing tag with nothing open is plain text.
    const auto accepts = [&](const Tag& tag) {
        if (std::holds_alternative<CloseSize>(tag)) {
            return sizes.size() > 1;
        }
        if (std::holds_alternative<CloseColor>(tag)) {
            return colors.size() > 1;
        }
        return true;
    };
    const auto apply = [&](const Tag& tag) {
        if (const auto* size = std::get_if<OpenSize>(&tag)) {
            sizes.push_back(size->size);
        } else if (const auto* color = std::get_if<OpenColor>(&tag)) {
            colors.push_back(color->color);
        } else if (std::holds_alternative<CloseSize>(tag)) {
            sizes.pop_back();
        } else {
            colors.pop_back();
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const auto tag = ParseTag(text.substr(i + 1, close - i - 1), baseSize);
            if (tag && accepts(*tag)) {
                flush();
                apply(*tag);
                i = close + 1;
                continue;
            }
        }
        // After a failed tag only the '<' is taken as text, so the scan can still find a tag
        // further in: in <b<size=40> the size tag works.
        pending.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

}  // namespace rn
