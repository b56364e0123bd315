/*
 * Maps fingers to touch slots with linear scans over a small fixed array, where an empty optional
 * is a free slot. If fingers hold slots 0 and 1 and the first lifts, the next finger down gets 0.
 */
#include "engine/input/TouchSlots.h"

namespace rn {

std::optional<int> TouchSlots::Down(FingerKey finger) {
    // A repeated down keeps the slot it has; without this check one finger could fill two slots.
    if (std::optional<int> slot = SlotOf(finger)) {
        return slot;
    }
    for (int slot = 0; slot < kTouchCount; ++slot) {
        if (!slots_[static_cast<std::size_t>(slot)]) {
            slots_[static_cast<std::size_t>(slot)] = finger;
            return slot;
        }
    }
    return std::nullopt;
}

std::optional<int> TouchSlots::SlotOf(FingerKey finger) const {
    for (int slot = 0; slot < kTouchCount; ++slot) {
        if (slots_[static_cast<std::size_t>(slot)] == finger) {
            return slot;
        }
    }
    return std::nullopt;
}

std::optional<int> TouchSlots::Up(FingerKey finger) {
    std::optional<int> slot = SlotOf(finger);
    if (slot) {
        slots_[static_cast<std::size_t>(*slot)].reset();
    }
    return slot;
}

}  // namespace rn
