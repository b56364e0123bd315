/*
 * Turns calls made by code into writes on the shared InputSystem. Keys, buttons, triggers and
 * sticks are named by strings, which are resolved to a control on each call; pointer, scroll and
 * touch calls need no lookup. No state is kept here, so a press lasts until the caller sends the
 * matching release.
 */
#include "engine/input/VirtualDevices.h"

#include <string>

#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"

namespace rn::VirtualDevices {

namespace {

// Joins the parts into a full control path: "Gamepad" and "dpad/left" give "<Gamepad>/dpad/left".
// The kind must match too, so a stick axis such as "leftStick/x" passed as a button throws instead
// of being written.
ControlId ControlOf(std::string_view device, std::string_view name, ControlKind kind) {
    std::string path = "<";
    path.append(device).append(">/").append(name);
    std::optional<ControlId> control = FindControl(path);
    if (!control || Control(*control).kind != kind) {
        throw InputError("virtual " + std::string(device) + ": no such control \"" + std::string(name) +
                         "\"");
    }
    return *control;
}

// Down, move and up must pass the same number, since the key built from it is what identifies the
// finger.
FingerKey VirtualFinger(int touch) {
    return FingerKey{kVirtualTouchDevice, touch};
}

void SetGamepadButton(std::string_view button, float value) {
    InputSystem::Get().SetGamepadControl(kVirtualPad, ControlOf("Gamepad", button, ControlKind::Button),
                                         value);
}

}  // namespace

void PressKey(std::string_view key) {
    InputSystem::Get().SetButton(ControlOf("Keyboard", key, ControlKind::Button), true);
}

void ReleaseKey(std::string_view key) {
    InputSystem::Get().SetButton(ControlOf("Keyboard", key, ControlKind::Button), false);
}

void PressMouseButton(std::string_view button) {
    InputSystem::Get().SetButton(ControlOf("Mouse", button, ControlKind::Button), true);
}

void ReleaseMouseButton(std::string_view button) {
    InputSystem::Get().SetButton(ControlOf("Mouse", button, ControlKind::Button), false);
}

void MovePointer(glm::vec2 position) {
    InputSystem::Get().SetPointerPosition(position);
}

void Scroll(float notches) {
    InputSystem::Get().AddScroll({0.0f, notches});
}

void TouchDown(int touch, glm::vec2 position) {
    InputSystem::Get().TouchDown(VirtualFinger(touch), position);
}

void TouchMove(int touch, glm::vec2 position) {
    InputSystem::Get().TouchMove(VirtualFinger(touch), position);
}

void TouchUp(int touch) {
    InputSystem::Get().TouchUp(VirtualFinger(touch), std::nullopt);
}

void PressGamepadButton(std::string_view button) {
    SetGamepadButton(button, 1.0f);
}

void ReleaseGamepadButton(std::string_view button) {
    SetGamepadButton(button, 0.0f);
}

void SetGamepadTrigger(std::string_view trigger, float value) {
    SetGamepadButton(trigger, value);
}

// A stick is two axis controls, written one after the other. An unknown stick name throws at the x
// lookup, before either is written.
void SetGamepadStick(std::string_view stick, glm::vec2 value) {
    std::string name(stick);
    InputSystem& system = InputSystem::Get();
    system.SetGamepadControl(kVirtualPad, ControlOf("Gamepad", name + "/x", ControlKind::Axis), value.x);
    system.SetGamepadControl(kVirtualPad, ControlOf("Gamepad", name + "/y", ControlKind::Axis), value.y);
}

}  // namespace rn::VirtualDevices
