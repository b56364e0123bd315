/*
 * Keeps a label's layout between frames and turns it into one textured quad per placed glyph.
 * Setters only store values; LayoutFor compares a key of the layout's inputs with the last one and
 * lays the text out again when they differ. Colour and tint are not in the key, so changing them
 * costs no new layout.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"

namespace rn {

Text::Text() : font_(Font::Default()) {}

const TextLayout& Text::Layout() {
    return LayoutFor(CurrentContext());
}

const TextLayout& Text::LayoutFor(const MeshContext& context) {
    LayoutKey key{text_, fontSize_, alignment_, wordWrap_, font_.get(), context.rect, context.pixelsPerUnit};
    if (laidOutFor_ == key) {
        return layout_;
    }
    layout_ = font_ ? LayOutText(*font_, ParseMarkup(text_, fontSize_),
                                 {key.area, alignment_, wordWrap_, key.pixelsPerUnit})
                    : TextLayout{};
    laidOutFor_ = std::move(key);
    return layout_;
}

void Text::BuildMesh(UiMesh& mesh, const MeshContext& context) {
    const glm::vec4 tinted = tint();
    for (const LaidGlyph& glyph : LayoutFor(context).glyphs) {
        mesh.UseTexture(glyph.page);
        // A glyph's own colour replaces the label's, but the tint applies either way.
        const glm::vec4 colour = glyph.color.value_or(color()) * tinted;
        const auto vertex = [&](glm::vec2 unit) {
            return UiVertex{glm::vec3(glyph.quad.PointAt(unit), 0.0f), glyph.uv.PointAt(unit), colour};
        };
        mesh.AddQuad(vertex({0, 0}), vertex({0, 1}), vertex({1, 1}), vertex({1, 0}));
    }
}

}  // namespace rn
