#include "engine/ui/Text.h"

#include "engine/ui/Font.h"

namespace rn {

Text::Text() : font_(Font::Default()) {}

const TextLayout& Text::Layout() {
    return LayoutFor(CurrentContext());
}

const TextLayout& Text::LayoutFor(const MeshContext& context) {
    LayoutKey key{text_,  fontSize_, alignment_, wordWrap_, font_.get(), context.rect, context.pixelsPerUnit,
                  color()};
    if (laidOutFor_ == key) {
        return layout_;
    }
    layout_ = font_ ? LayOutText(*font_, ParseMarkup(text_, fontSize_),
                                 {key.area, alignment_, wordWrap_, key.pixelsPerUnit, key.color})
                    : TextLayout{};
    laidOutFor_ = std::move(key);
    return layout_;
}

void Text::BuildMesh(UiMesh& mesh, const MeshContext& context) {
    const glm::vec4 tinted = tint();
    for (const LaidGlyph& glyph : LayoutFor(context).glyphs) {
        mesh.UseTexture({nullptr, glyph.atlas});
        const glm::vec4 colour = glyph.color * tinted;
        // Atlas texel coordinates; the renderer divides by the atlas size when it draws, as the
        // atlas may grow while a frame's texts are being laid out.
        const auto vertex = [&](float x, float y, float u, float v) {
            return UiVertex{{x, y, 0.0f}, {u, v}, colour};
        };
        const Rect& q = glyph.quad;
        const Rect& t = glyph.texels;
        mesh.AddQuad(
            vertex(q.xMin(), q.yMin(), t.xMin(), t.yMax()), vertex(q.xMin(), q.yMax(), t.xMin(), t.yMin()),
            vertex(q.xMax(), q.yMax(), t.xMax(), t.yMin()), vertex(q.xMax(), q.yMin(), t.xMax(), t.yMax()));
    }
}

}  // namespace rn
