/*
 * Switches a button's ability to take clicks and fades its caption to match; a button without a
 * caption is just switched.
 */
#include "game/hud/ButtonAvailability.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kFadedCaption = 0.45f;

}  // namespace

void ShowAvailable(rn::Button& button, bool available) {
    button.SetInteractable(available);
    if (rn::Text* caption = button.gameObject().GetComponentInChildren<rn::Text>()) {
        glm::vec4 color = caption->color();
        // Only alpha changes, so the caption keeps its hue.
        color.w = available ? 1.0f : kFadedCaption;
        caption->SetColor(color);
    }
}
