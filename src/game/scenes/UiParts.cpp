/*
 * Makes the elements that screens are put together from, in steps: Element and Stretched create a
 * placed rectangle, Picture and Label put an image or text on it, and the button builders combine
 * these. Pointer handling is settled here too: labels let the pointer through, while plates, icon
 * buttons and a dialog's backdrop catch it. Some helpers read what is already there, so an element
 * needs its position, price colour or symbol before MovesWhenUpright, AddPurchaseRefusal or
 * ShowsMuteState is called.
 */
#include "game/scenes/UiParts.h"

#include "game/audio/MuteStateIcon.h"
#include "game/menu/MenuIcons.h"
#include "game/menu/PurchaseRefusal.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/HudIcons.h"
#include "game/hud/HudOrientation.h"
#include "game/menu/PressFeedback.h"
#include "game/frame/GameLayers.h"

namespace UiParts {
namespace {

// Loaded on first use. If the bold file cannot be loaded, the default font takes its place, and
// since the result is kept, the load is not tried again.
const std::shared_ptr<rn::Font>& BoldFont() {
    static const std::shared_ptr<rn::Font> font = [] {
        std::string error;
        auto bold = rn::Font::Load(rn::Font::kDefaultBoldPath, error);
        return bold ? bold : rn::Font::Default();
    }();
    return font;
}

}  // namespace

Place Centered(glm::vec2 position, glm::vec2 size) {
    return {kCenter, kCenter, position, size};
}

// Since y runs upward, offsets from a top anchor are negative: At(kTopRight, {-20, -20}, size)
// leaves 20 units between the element and the parent's top and right edges.
Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return {anchor, anchor, position, size};
}

rn::GameObject& Element(const std::string& name, rn::Transform& parent, const Place& place) {
    rn::GameObject* object = rn::GameObject::Create(name, &parent);
    rn::RectTransform& layout = rn::RequireRectTransform(*object);
    // With both anchors at one point, the size given is the element's real size, whatever the
    // parent's.
    layout.SetAnchors(place.anchor, place.anchor);
    layout.SetPivot(place.pivot);
    layout.SetSizeDelta(place.size);
    layout.SetAnchoredPosition(place.position);
    return *object;
}

rn::GameObject& Stretched(const std::string& name, rn::Transform& parent) {
    rn::GameObject* object = rn::GameObject::Create(name, &parent);
    rn::RectTransform& layout = rn::RequireRectTransform(*object);
    // With the anchors at opposite corners, the size counts as a difference from the parent's, so
    // zero means exactly as large.
    layout.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layout.SetSizeDelta({0.0f, 0.0f});
    // A new rectangle keeps the place its transform has (the parent's pivot) until told otherwise.
    layout.SetAnchoredPosition({0.0f, 0.0f});
    return *object;
}

rn::Canvas& RootCanvas(const std::string& name, int sortingOrder) {
    rn::GameObject* object = rn::GameObject::Create(name);
    rn::RequireRectTransform(*object);
    rn::Canvas& canvas = object->AddComponent<rn::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

rn::Canvas& NestedCanvas(const std::string& name, rn::Transform& parent, bool shown) {
    rn::Canvas& canvas = Stretched(name, parent).AddComponent<rn::Canvas>();
    // Switches only the canvas component; the object itself stays active either way.
    canvas.SetEnabled(shown);
    return canvas;
}

rn::Text& Label(rn::GameObject& object, float fontSize, rn::TextAnchor alignment, bool bold) {
    rn::Text& text = object.AddComponent<rn::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetWordWrap(false);
    // A caption lies over its plate and, as a pointer target, would take the clicks meant for the
    // button.
    text.SetRaycastTarget(false);
    if (bold) {
        text.SetFont(BoldFont());
    }
    return text;
}

rn::Text& Label(const std::string& name, rn::Transform& parent, const Place& place, float fontSize,
                rn::TextAnchor alignment, bool bold) {
    return Label(Element(name, parent, place), fontSize, alignment, bold);
}

rn::Image& Picture(rn::GameObject& object, const rn::Sprite& sprite, glm::vec4 color, bool blocksPointer) {
    rn::Image& image = object.AddComponent<rn::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(blocksPointer);
    // Slicing keeps a bordered sprite's corners in shape at any size. An empty sprite has no
    // proportions to keep, so it fills its rectangle, as the backdrop in Dialog needs.
    if (sprite.border != glm::vec4(0.0f)) {
        image.SetType(rn::Image::Type::Sliced);
    } else {
        image.SetPreserveAspect(static_cast<bool>(sprite));
    }
    return image;
}

rn::Image& Picture(const std::string& name, rn::Transform& parent, const Place& place,
                   const rn::Sprite& sprite, glm::vec4 color) {
    return Picture(Element(name, parent, place), sprite, color);
}

rn::Button& Plate(rn::GameObject& object, const std::string& caption, glm::vec4 color, float fontSize) {
    // The image has to block the pointer, as it is the surface the button is clicked on.
    Picture(object, HudIcons::Panel(), color, true);
    rn::Button& button = object.AddComponent<rn::Button>();
    object.AddComponent<PressFeedback>();
    if (!caption.empty()) {
        Label(Stretched("Caption", object.transform()), fontSize, rn::TextAnchor::MiddleCenter, true)
            .SetText(caption);
    }
    return button;
}

rn::Button& PlateButton(const std::string& name, rn::Transform& parent, const Place& place,
                        const std::string& caption, glm::vec4 color, float fontSize) {
    rn::GameObject& object = Element(name, parent, place);
    object.SetLayer(Layer::UI);
    return Plate(object, caption, color, fontSize);
}

rn::Button& SymbolButton(const std::string& name, rn::Transform& parent, const Place& place,
                         const rn::Sprite& symbol, glm::vec4 color) {
    // The empty caption keeps Plate from adding a text. The symbol's square is 60 high on a plate
    // of 100, and ShowsMuteState finds it by its name.
    rn::Button& button = PlateButton(name, parent, place, "", color);
    Picture("Symbol", button.transform(), Centered({0.0f, 0.0f}, glm::vec2(place.size.y * 0.6f)), symbol);
    return button;
}

rn::Button& SymbolPlateButton(const std::string& name, rn::Transform& parent, const Place& place,
                              const rn::Sprite& symbol, const std::string& caption, glm::vec4 color) {
    rn::Button& button = PlateButton(name, parent, place, "", color);
    // On a plate of 300 by 100 the symbol is 55 wide and starts at 20, so the caption starts at
    // 75, is 215 wide and ends 10 short of the right edge. It is centred in that room, not on the
    // plate. A plate no wider than 0.85 of its height leaves it no room.
    const float height = place.size.y;
    const float symbolSize = height * 0.55f;
    const float inset = height * 0.2f;
    Picture("Symbol", button.transform(), {kMiddleLeft, kMiddleLeft, {inset, 0.0f}, glm::vec2(symbolSize)},
            symbol);
    const float captionLeft = inset + symbolSize;
    Label(
        "Caption", button.transform(),
        {kMiddleLeft, kMiddleLeft, {captionLeft, 0.0f}, {place.size.x - captionLeft - inset * 0.5f, height}},
        kLabel, rn::TextAnchor::MiddleCenter, true)
        .SetText(caption);
    return button;
}

rn::Button& IconButton(const std::string& name, rn::Transform& parent, const Place& place,
                       const rn::Sprite& icon) {
    // Has no panel, caption or PressFeedback, only the picture itself; white leaves the icon's own
    // colours unchanged.
    rn::GameObject& object = Element(name, parent, place);
    object.SetLayer(Layer::UI);
    Picture(object, icon, glm::vec4(1.0f), true);
    return object.AddComponent<rn::Button>();
}

void MovesWhenUpright(rn::GameObject& element, glm::vec2 portraitPosition) {
    rn::RectTransform& layout = rn::RequireRectTransform(element);
    // The position at the time of the call is stored as the one for a screen that is not upright,
    // so place the element first. The stored pointer is to a component on the same object.
    element.AddComponent<HudOrientation>().shifts = {{&layout, layout.anchoredPosition(), portraitPosition}};
}

PurchaseRefusal& AddPurchaseRefusal(rn::Button& buyButton, rn::Text& price, rn::GameObject& wordsPlace) {
    auto& refusal = buyButton.gameObject().AddComponent<PurchaseRefusal>();
    refusal.buyButton = &buyButton;
    refusal.price = &price;
    // Copied now as the colour to return to, so the price must have its normal colour before this
    // call.
    refusal.priceColor = price.color();
    refusal.shortColor = kShort;
    rn::Text& words = Label(wordsPlace, TypeScale::kCaption, rn::TextAnchor::MiddleCenter, true);
    // Only the text component is switched off, so wordsPlace itself stays active.
    words.SetEnabled(false);
    refusal.words = &words;
    return refusal;
}

void ShowsMuteState(rn::Button& soundSwitch) {
    // Expects a button from SymbolButton or SymbolPlateButton, which name their picture this way.
    // Without such a child the icon's symbol is null.
    rn::Transform* symbol = soundSwitch.transform().Find("Symbol");
    auto& icon = soundSwitch.gameObject().AddComponent<MuteStateIcon>();
    icon.symbol = symbol ? symbol->gameObject().GetComponent<rn::Image>() : nullptr;
    icon.soundOn = MenuIcons::Speaker();
    icon.muted = MenuIcons::SpeakerMuted();
}

rn::GameObject& Dialog(rn::Transform& popUp, glm::vec2 panelSize) {
    // On the interface layer, so that in a level a click anywhere on the pop-up is not the field's.
    rn::GameObject& dim = Stretched("Dim", popUp);
    dim.SetLayer(Layer::UI);
    // The empty sprite makes a flat rectangle of kDim. It is created before the panel because
    // later siblings are drawn over earlier ones.
    Picture(dim, rn::Sprite{}, kDim, true);
    rn::GameObject& panel = Element("Panel", popUp, Centered({0.0f, 0.0f}, panelSize));
    panel.SetLayer(Layer::UI);
    Picture(panel, HudIcons::Panel(), kPanel, true);
    return panel;
}

}  // namespace UiParts
