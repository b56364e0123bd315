#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace rn {

class Font;

// A label: UTF-8 text with line breaks ('\n'), optional word wrap, alignment in its rectangle,
// and the size and colour markup of ParseMarkup.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool wordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { wordWrap_ = wrap; }
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }

    // The lines and glyphs as they are drawn now; laid out again only when something changed.
    const TextLayout& Layout();

    using Graphic::BuildMesh;
    void BuildMesh(UiMesh& mesh, const MeshContext& context) override;

private:
    const TextLayout& LayoutFor(const MeshContext& context);

    struct LayoutKey {
        std::string text;
        float fontSize;
        TextAnchor alignment;
        bool wordWrap;
        const Font* font;
        Rect area;
        float pixelsPerUnit;
        bool operator==(const LayoutKey&) const = default;
    };

    std::string text_;
    float fontSize_ = 36.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wordWrap_ = true;
    std::shared_ptr<Font> font_;
    std::optional<LayoutKey> laidOutFor_;
    TextLayout layout_;
};

}  // namespace rn
