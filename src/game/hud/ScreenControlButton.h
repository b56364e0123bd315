#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

// One on-screen control of the phone layout. While a finger (or the mouse) holds it, it holds a
// button of the virtual gamepad, or turns the virtual mouse wheel, so the game's input actions hear
// it as they hear a real pad or wheel.
class ScreenControlButton : public rn::Component,
                            public rn::IPointerDownHandler,
                            public rn::IPointerUpHandler {
public:
    // Set with the template: a gamepad control ("buttonNorth", "dpad/left"), or wheel notches a second.
    std::string gamepadButton;
    float wheelNotchesPerSecond = 0.0f;
    // A mouse click is also the game's "Action". On the action control that is what it means; on the
    // others the pointer counts as over the interface while the mouse holds them, so the field
    // ignores the click (a desktop trying the phone layout).
    bool mouseClickIsAction = false;

    bool held() const { return held_; }

    void OnPointerDown(const rn::PointerEventData& eventData) override;
    void OnPointerUp(const rn::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Release();

    bool held_ = false;
    bool heldByMouse_ = false;
};
