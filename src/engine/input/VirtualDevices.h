#pragma once

#include <glm/vec2.hpp>

#include <string_view>

namespace rn {

// Devices driven by code: tests, replays and on-screen buttons. They write the same controls as the
// real devices, through the same calls, so the actions cannot tell them apart. Names are the part of a
// control path after the device ("d", "space", "leftButton", "buttonNorth", "leftTrigger"); an unknown
// name throws InputError. Positions are bottom-left pixels. The virtual gamepad and touches are
// separate from real ones: a real pad holding a button keeps it held when the virtual one lets go.
namespace VirtualDevices {

void PressKey(std::string_view key);
void ReleaseKey(std::string_view key);

void PressMouseButton(std::string_view button);
void ReleaseMouseButton(std::string_view button);
void MovePointer(glm::vec2 position);
void Scroll(float notches);  // positive away from the user

void TouchDown(int touch, glm::vec2 position);
void TouchMove(int touch, glm::vec2 position);
void TouchUp(int touch);

void PressGamepadButton(std::string_view button);  // also "dpad/left" and the triggers, fully
void ReleaseGamepadButton(std::string_view button);
void SetGamepadTrigger(std::string_view trigger, float value);  // 0..1
void SetGamepadStick(std::string_view stick, glm::vec2 value);  // "leftStick", -1..1, +y up

}  // namespace VirtualDevices

}  // namespace rn
