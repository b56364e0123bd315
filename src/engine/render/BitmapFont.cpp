/*
 * Draws short texts as textured quads from a glyph atlas built in code. The constructor paints the
 * bit rows into one strip of equal cells, in the order of kCharacters. AddText finds a character's
 * place in that string and uses it as the cell number, so lookup and atlas depend on the same
 * order.
 */
#include "engine/render/BitmapFont.h"

#include <array>
#include <cctype>

#include "engine/render/Texture.h"

namespace rn {
namespace {

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr int kCellWidth = kGlyphWidth + 1;  // one empty column keeps neighbours from bleeding
// The order must match kGlyphs, whose length follows from this string; a character added without
// its rows would get a blank glyph.
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.:-/%";

// Rows from the top, three bits each (the high bit is the left pixel).
constexpr std::array<std::array<std::uint8_t, kGlyphHeight>, kCharacters.size()> kGlyphs = {{
    {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7}, {7, 4, 6, 4, 4},
    {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2}, {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7},
    {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2}, {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5},
    {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2}, {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5},
    {5, 5, 2, 2, 2}, {7, 1, 2, 4, 7}, {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {6, 1, 2, 4, 7}, {6, 1, 2, 1, 6},
    {5, 5, 7, 1, 1}, {7, 4, 6, 1, 6}, {3, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 6},
    {0, 0, 0, 0, 2}, {0, 2, 0, 2, 0}, {0, 0, 7, 0, 0}, {1, 1, 2, 4, 4}, {5, 1, 2, 4, 5},
}};

}  // namespace

BitmapFont::BitmapFont()
    : texture_(std::make_shared<Texture>("debug font", kCellWidth * static_cast<int>(kCharacters.size()),
                                         kGlyphHeight, glm::vec4(1, 1, 1, 0))) {
    for (std::size_t g = 0; g < kGlyphs.size(); ++g) {
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int column = 0; column < kGlyphWidth; ++column) {
                // The mask moves from the left pixel to the right: a row of 6, binary 110, fills
                // columns 0 and 1.
                if (kGlyphs[g][row] & (4 >> column)) {
                    // Rows are stored from the top, so row 0 goes to y 4.
                    texture_->SetPixel(static_cast<int>(g) * kCellWidth + column, kGlyphHeight - 1 - row,
                                       glm::vec4(1.0f));
                }
            }
        }
    }
    // Keeps the pixels hard-edged when scaled up.
    texture_->SetFilterMode(FilterMode::Point);
    texture_->SetWrapMode(WrapMode::Clamp);
}

void BitmapFont::AddText(std::string_view text, const glm::vec2& origin, float scale, const glm::vec4& color,
                         UnlitGeometry& out) const {
    const float atlasWidth = static_cast<float>(texture_->width());
    const glm::vec3 halfRight(kGlyphWidth * scale * 0.5f, 0.0f, 0.0f);
    const glm::vec3 halfUp(0.0f, kGlyphHeight * scale * 0.5f, 0.0f);
    glm::vec2 pen = origin;
    for (char c : text) {
        // Lower case is drawn as capitals. The unsigned cast matters because toupper is undefined
        // for negative values other than EOF.
        const std::size_t index =
            kCharacters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (index != std::string_view::npos) {
            const float u0 = static_cast<float>(index * kCellWidth) / atlasWidth;
            // Leaves out the cell's empty column: B, at index 1, spans 4/164 to 7/164.
            const float u1 = u0 + kGlyphWidth / atlasWidth;
            const glm::vec3 center(pen + glm::vec2(halfRight.x, halfUp.y), 0.0f);
            out.AddQuad(center, halfRight, halfUp, color, {u0, 0.0f}, {u1, 1.0f});
        }
        // Also runs for characters not found; at scale 2 each step is 8 pixels.
        pen.x += kCellWidth * scale;
    }
}

}  // namespace rn
