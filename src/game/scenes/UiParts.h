#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "game/frame/Palette.h"
#include "game/hud/TypeScale.h"

namespace rn {
class Button;
class Canvas;
class Image;
class Text;
class Transform;
}  // namespace rn
class PurchaseRefusal;

// Small pieces the builders of the game's screens put them together from. Sizes are reference units of a
// 1920x1080 canvas.
namespace UiParts {

inline constexpr glm::vec2 kCenter{0.5f, 0.5f};
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kTopCenter{0.5f, 1.0f};
inline constexpr glm::vec2 kBottomCenter{0.5f, 0.0f};
inline constexpr glm::vec2 kMiddleLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kMiddleRight{1.0f, 0.5f};

// The builders name the palette's colours and the type scale's sizes plainly.
using namespace Palette;
using namespace TypeScale;

// Where an element sits in its parent: one anchor point, the pivot, the offset and the size.
struct Place {
    glm::vec2 anchor;
    glm::vec2 pivot;
    glm::vec2 position;
    glm::vec2 size;
};

Place Centered(glm::vec2 position, glm::vec2 size);
// Anchored and pivoted at the same point of the parent.
Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

rn::GameObject& Element(const std::string& name, rn::Transform& parent, const Place& place);
// Covers the whole parent rectangle.
rn::GameObject& Stretched(const std::string& name, rn::Transform& parent);
// A page or pop-up that can be switched off on its own, covering its parent.
// A screen-wide canvas of its own, drawn over those of lower sorting order.
rn::Canvas& RootCanvas(const std::string& name, int sortingOrder);
rn::Canvas& NestedCanvas(const std::string& name, rn::Transform& parent, bool shown);

rn::Text& Label(rn::GameObject& object, float fontSize, rn::TextAnchor alignment, bool bold = false);
rn::Text& Label(const std::string& name, rn::Transform& parent, const Place& place, float fontSize,
                rn::TextAnchor alignment, bool bold = false);
// Sliced when the sprite has borders, else kept in proportion. Pictures let the pointer through
// unless they are told to block it.
rn::Image& Picture(rn::GameObject& object, const rn::Sprite& sprite, glm::vec4 color = glm::vec4(1.0f),
                   bool blocksPointer = false);
rn::Image& Picture(const std::string& name, rn::Transform& parent, const Place& place,
                   const rn::Sprite& sprite, glm::vec4 color = glm::vec4(1.0f));
// Turns the object into a rounded plate that takes clicks, with a caption over it (none when empty),
// which sinks a little while pressed. It stays on the object's layer.
rn::Button& Plate(rn::GameObject& object, const std::string& caption, glm::vec4 color,
                  float fontSize = TypeScale::kLabel);
// A plate on the interface layer, where the pointer keeper shows the hand over it.
rn::Button& PlateButton(const std::string& name, rn::Transform& parent, const Place& place,
                        const std::string& caption, glm::vec4 color, float fontSize = TypeScale::kLabel);
// A plate button with a symbol in its middle, a little over half its height.
rn::Button& SymbolButton(const std::string& name, rn::Transform& parent, const Place& place,
                         const rn::Sprite& symbol, glm::vec4 color);
// A plate button with a white symbol at its left and the caption in the room beside it.
rn::Button& SymbolPlateButton(const std::string& name, rn::Transform& parent, const Place& place,
                              const rn::Sprite& symbol, const std::string& caption, glm::vec4 color);
// A picture that takes clicks, on the interface layer.
rn::Button& IconButton(const std::string& name, rn::Transform& parent, const Place& place,
                       const rn::Sprite& icon);
// The refusal of a shop's purchase that cannot be paid: it colours `price` and puts its words,
// hidden until a refusal, on `wordsPlace`.
PurchaseRefusal& AddPurchaseRefusal(rn::Button& buyButton, rn::Text& price, rn::GameObject& wordsPlace);
// Keeps the sound switch's symbol showing whether sound is muted.
void ShowsMuteState(rn::Button& soundSwitch);
// A darkened screen that swallows the pointer, under a pop-up's panel; returns the panel.
rn::GameObject& Dialog(rn::Transform& popUp, glm::vec2 panelSize);

// Moves the element to another anchored position while the screen is held upright.
void MovesWhenUpright(rn::GameObject& element, glm::vec2 portraitPosition);

// Made inactive and woken once its references are in, so that its Awake sees them also when it is
// not built inside a scene load.
template <class T>
T& Dormant(rn::GameObject& object) {
    object.SetActive(false);
    return object.AddComponent<T>();
}

}  // namespace UiParts
