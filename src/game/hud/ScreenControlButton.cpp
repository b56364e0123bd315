/*
 * Turns a press on a screen control into a held virtual gamepad button, a steadily turning wheel,
 * or both. Pointer up and disabling both end in Release, which does nothing unless the control is
 * held.
 */
#include "game/hud/ScreenControlButton.h"

#include "engine/core/Time.h"
#include "engine/input/VirtualDevices.h"
#include "game/frame/GlobalGameBools.h"

void ScreenControlButton::OnPointerDown(const rn::PointerEventData& eventData) {
    if (held_) {
        return;
    }
    held_ = true;
    if (eventData.pointerId == rn::kMousePointerId && !mouseClickIsAction) {
        // Remembered so that Release clears uiActive only when this press set it.
        heldByMouse_ = true;
        GlobalGameBools::uiActive = true;
    }
    if (!gamepadButton.empty()) {
        rn::VirtualDevices::PressGamepadButton(gamepadButton);
    }
}

void ScreenControlButton::OnPointerUp(const rn::PointerEventData&) {
    Release();
}

void ScreenControlButton::Update() {
    if (held_ && wheelNotchesPerSecond != 0.0f) {
        // Unscaled time keeps the wheel's rate independent of timeScale: 10 notches a second over
        // a 0.02 s frame scroll 0.2.
        rn::VirtualDevices::Scroll(wheelNotchesPerSecond * rn::Time::unscaledDeltaTime);
    }
}

// Controls hidden while held (a pause, the level's end) let go, or the pad would hold on for ever.
void ScreenControlButton::OnDisable() {
    Release();
}

void ScreenControlButton::Release() {
    if (!held_) {
        return;
    }
    held_ = false;
    if (heldByMouse_) {
        heldByMouse_ = false;
        GlobalGameBools::uiActive = false;
    }
    if (!gamepadButton.empty()) {
        rn::VirtualDevices::ReleaseGamepadButton(gamepadButton);
    }
}
