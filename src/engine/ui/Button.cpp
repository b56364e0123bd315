/*
 * Turns pointer events into a tint and click calls. The handlers update two flags and call
 * Refresh, which sets the start and end of a fade; Update then moves the graphic's tint along it
 * frame by frame.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace rn {

Graphic* Button::targetGraphic() const {
    if (Graphic* chosen = targetGraphic_.Get()) {
        return chosen;
    }
    return GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // Runs before the switch, or the old graphic would keep the tint of the last state.
    if (Graphic* old = targetGraphic()) {
        old->SetTint(glm::vec4(1.0f));
    }
    targetGraphic_ = graphic;
    Refresh(true);
}

void Button::SetColors(const ButtonColors& colors) {
    colors_ = colors;
    Refresh(true);
}

void Button::SetInteractable(bool interactable) {
    if (interactable_ != interactable) {
        interactable_ = interactable;
        Refresh(false);
    }
}

// Disabled wins over everything. A press shows only while the pointer is inside, so dragging off a
// held button returns it to normal.
glm::vec4 Button::StateTint() const {
    if (!interactable_) {
        return colors_.disabled;
    }
    if (pointerDown_ && pointerInside_) {
        return colors_.pressed;
    }
    return pointerInside_ ? colors_.highlighted : colors_.normal;
}

void Button::Refresh(bool instant) {
    Graphic* graphic = targetGraphic();
    if (!graphic) {
        return;
    }
    // Starting from the current tint lets a fade that is interrupted halfway turn round without a
    // jump.
    fadeFrom_ = graphic->tint();
    fadeTo_ = StateTint();
    fadeElapsed_ = 0.0f;
    if (instant || colors_.fadeDuration <= 0.0f) {
        graphic->SetTint(fadeTo_);
        fadeFrom_ = fadeTo_;
    }
}

void Button::Update() {
    Graphic* graphic = targetGraphic();
    if (!graphic || graphic->tint() == fadeTo_) {
        return;
    }
    fadeElapsed_ += Time::unscaledDeltaTime;
    const float t = std::clamp(fadeElapsed_ / colors_.fadeDuration, 0.0f, 1.0f);
    // Ends on exactly fadeTo_, so the equality check above stops further work. With a duration of
    // 0.1, 0.05 seconds elapsed gives t = 0.5.
    graphic->SetTint(t >= 1.0f ? fadeTo_ : glm::mix(fadeFrom_, fadeTo_, t));
}

void Button::OnEnable() {
    Refresh(true);
}

void Button::OnDisable() {
    // Clears both flags so that the button does not come back highlighted or pressed.
    pointerInside_ = false;
    pointerDown_ = false;
    if (Graphic* graphic = targetGraphic()) {
        graphic->SetTint(glm::vec4(1.0f));
    }
}

void Button::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    Refresh(false);
}

void Button::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    Refresh(false);
}

void Button::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        pointerDown_ = true;
        Refresh(false);
    }
}

void Button::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        pointerDown_ = false;
        Refresh(false);
    }
}

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && interactable_ && isActiveAndEnabled()) {
        onClick_.Invoke();
    }
}

}  // namespace rn
