#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rn {

// Every control the game can bind, addressed by path ("<Mouse>/leftButton", "<Gamepad>/dpad/left").
using ControlId = int;

enum class ControlKind {
    Button,   // 0..1; analog for the triggers
    Axis,     // any float (scroll, stick axes)
    Vector2,  // positions, sticks, scroll, d-pad
};

struct ControlInfo {
    std::string path;  // as written here; lookups ignore case
    ControlKind kind;
    // A Vector2 control is made of axis children: its value is the sum of sign × child on that axis.
    std::optional<ControlId> parent;
    int axis = 0;
    float sign = 1.0f;
    std::vector<ControlId> children;
};

constexpr int kTouchCount = 10;  // touch0 .. touch9

std::optional<ControlId> FindControl(std::string_view path);
// For paths the engine itself names; throws InputError for an unknown one.
ControlId ControlAt(std::string_view path);
const ControlInfo& Control(ControlId id);
int ControlCount();

}  // namespace rn
