#pragma once

#include <optional>
#include <string>
#include <string_view>

// The buttons scripts press: keyboard keys, mouse buttons and gamepad buttons, named by control
// path ("<Keyboard>/space", "<Mouse>/rightButton", "<Gamepad>/dpad/left") or by an action of the
// game's controls ("Action", "RotatePlayerMouse"), which stands for its first binding on such a
// button. Returns the control path, or nothing with the reason in `problem`.
std::optional<std::string> PressableControl(std::string_view actionOrPath, std::string& problem);

// Presses or releases a control that PressableControl returned, through the virtual devices.
void SetVirtualButton(const std::string& path, bool down);

// Interface clicks are the mouse's left button, whatever the actions are bound to.
inline constexpr const char* kLeftButton = "<Mouse>/leftButton";
