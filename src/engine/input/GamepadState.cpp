/*
 * Keeps the last value of each control per pad and reduces them to one shared value on every
 * change.
 */
#include "engine/input/GamepadState.h"

#include <cmath>

namespace rn {

float GamepadState::Set(PadId pad, ControlId control, float value) {
    pads_[pad][control] = value;
    return Strongest(control);
}

std::vector<std::pair<ControlId, float>> GamepadState::Remove(PadId pad) {
    std::vector<std::pair<ControlId, float>> released;
    auto found = pads_.find(pad);
    if (found == pads_.end()) {
        return released;
    }
    // Taken out before the loop, so Strongest sees only the remaining pads.
    std::map<ControlId, float> held = std::move(found->second);
    pads_.erase(found);
    for (const auto& [control, value] : held) {
        if (value != 0.0f) {
            released.emplace_back(control, Strongest(control));
        }
    }
    return released;
}

// Compares magnitudes but keeps the sign: -0.8 beats 0.5. On a tie the lowest pad id wins; with no
// pads the result is 0.
float GamepadState::Strongest(ControlId control) const {
    float strongest = 0.0f;
    for (const auto& [pad, values] : pads_) {
        auto found = values.find(control);
        if (found != values.end() && std::abs(found->second) > std::abs(strongest)) {
            strongest = found->second;
        }
    }
    return strongest;
}

}  // namespace rn
