#include "game/menu/PressFeedback.h"

#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"

void PressFeedback::OnPointerDown(const rn::PointerEventData&) {
    if (!pressed_) {
        restingScale_ = transform().localScale();
    }
    pressed_ = true;
    tween_.Kill();
    tween_ = rn::Tweens::Scale(transform(), restingScale_ * kPressedScale, kSinkSeconds).SetUpdate(true);
}

void PressFeedback::OnPointerUp(const rn::PointerEventData&) {
    Release();
}

void PressFeedback::OnPointerExit(const rn::PointerEventData&) {
    // Dragged off: back at once, so that a hover reaction of the button's own takes over from there.
    Restore();
}

void PressFeedback::OnDisable() {
    // A button hidden while held must not come back shrunk.
    Restore();
}

void PressFeedback::Restore() {
    if (pressed_) {
        pressed_ = false;
        tween_.Kill();
        transform().SetLocalScale(restingScale_);
    }
}

void PressFeedback::Release() {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    tween_.Kill();
    tween_ = rn::Tweens::Scale(transform(), restingScale_, kSpringSeconds).SetUpdate(true);
}
