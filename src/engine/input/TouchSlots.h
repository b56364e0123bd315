#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/input/Controls.h"

namespace rn {

// One finger: SDL's touch device and finger ids. Virtual touches use a device id SDL never reports.
struct FingerKey {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    bool operator==(const FingerKey&) const = default;
};
constexpr std::int64_t kVirtualTouchDevice = -2;

// Gives each finger in contact the lowest free touchN slot and keeps it there until the finger lifts,
// so a second finger stays touch1 while the first one moves (pinch and turn rely on that).
class TouchSlots {
public:
    // The finger's slot, a new one if it was not down; none when every slot is taken.
    std::optional<int> Down(FingerKey finger);
    std::optional<int> SlotOf(FingerKey finger) const;
    // Frees the finger's slot and returns it.
    std::optional<int> Up(FingerKey finger);
    void Clear() { slots_ = {}; }

private:
    std::array<std::optional<FingerKey>, kTouchCount> slots_{};
};

}  // namespace rn
