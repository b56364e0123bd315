/*
 * Polls the input system and turns the mouse and the touching fingers into pointer samples. The
 * control ids are looked up once, on the first call, and reused after that. The mouse sample comes
 * before the touches, which follow in slot order; a lifted finger yields no sample, while a mouse
 * once seen is reported on each call.
 */
#include "engine/ui/InputPointers.h"

#include <string>

#include "engine/input/Controls.h"
#include "engine/input/InputSystem.h"

namespace rn {
namespace {

struct PointerControls {
    ControlId mousePosition = ControlAt("<Mouse>/position");
    std::array<ControlId, 3> mouseButtons{ControlAt("<Mouse>/leftButton"), ControlAt("<Mouse>/rightButton"),
                                          ControlAt("<Mouse>/middleButton")};
    std::array<ControlId, kTouchCount> touchPosition{};
    std::array<ControlId, kTouchCount> touchPress{};

    PointerControls() {
        for (int touch = 0; touch < kTouchCount; ++touch) {
            const std::string prefix = "<Touchscreen>/touch" + std::to_string(touch);
            touchPosition[touch] = ControlAt(prefix + "/position");
            touchPress[touch] = ControlAt(prefix + "/press");
        }
    }
};

// A press that also came up since the last frame counts as held for this one, so the release, and the
// click, follow a frame later rather than being lost.
bool IsDown(const InputSystem& input, ControlId control) {
    return input.ControlValue(control).x > 0.5f || input.PressedThisFrame(control);
}

}  // namespace

void InputPointers::CollectPointers(std::vector<PointerSample>& out) {
    static const PointerControls controls;
    const InputSystem& input = InputSystem::Get();

    PointerSample mouse{kMousePointerId, input.ControlValue(controls.mousePosition), {}};
    for (std::size_t i = 0; i < mouse.pressed.size(); ++i) {
        mouse.pressed[i] = IsDown(input, controls.mouseButtons[i]);
    }
    const bool anyPressed = mouse.pressed[0] || mouse.pressed[1] || mouse.pressed[2];
    // Latches on: a mouse at exactly (0, 0) with no button down is left out at first, but after
    // one sighting it stays reported, even back at that point.
    mouseSeen_ = mouseSeen_ || anyPressed || mouse.position != glm::vec2(0.0f);
    if (mouseSeen_) {
        out.push_back(mouse);
    }
    for (int touch = 0; touch < kTouchCount; ++touch) {
        if (IsDown(input, controls.touchPress[touch])) {
            // A finger fills the first button slot, the one the left button fills for the mouse.
            out.push_back({touch, input.ControlValue(controls.touchPosition[touch]), {true, false, false}});
        }
    }
}

}  // namespace rn
