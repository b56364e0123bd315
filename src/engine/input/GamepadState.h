#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/input/Controls.h"

namespace rn {

// Gamepads by SDL joystick instance id; the virtual pad has its own id that SDL never hands out.
using PadId = std::int32_t;
constexpr PadId kVirtualPad = -1;

// Every "<Gamepad>/..." control is shared by all pads: it shows the strongest pad, so that two pads
// holding one button release it only when both let go, and a pad that leaves releases what it held.
class GamepadState {
public:
    // Records one pad's control and returns the shared value the control takes now.
    float Set(PadId pad, ControlId control, float value);
    // Forgets a pad; returns each control it was holding with its new shared value.
    std::vector<std::pair<ControlId, float>> Remove(PadId pad);
    void Clear() { pads_.clear(); }

private:
    float Strongest(ControlId control) const;

    std::map<PadId, std::map<ControlId, float>> pads_;
};

}  // namespace rn
