#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/Controls.h"
#include "engine/input/GamepadState.h"
#include "engine/input/ScreenCoordinates.h"
#include "engine/input/SdlControllers.h"
#include "engine/input/TouchSlots.h"

namespace rn {

class InputAction;

// Control state of every device and the per-frame step of the input actions.
//
// Devices write controls at any time (SDL events through HandleEvent, tests and replays through
// VirtualDevices, which use the same device calls below). The writes wait in order until Update, once
// per frame before the components' Update: it applies them one by one and, for each, steps the enabled
// actions bound to that control in the order they were enabled, calling their callbacks on the spot.
// So a press and release within one frame still give started, performed and cancelled, in that order.
//
// Pointer positions are pixels with the origin at the BOTTOM LEFT of the window (see ScreenCoordinates);
// SetScreenSize must be told the window size that SDL's mouse positions refer to.
class InputSystem : public EngineSystem {
public:
    static InputSystem& Get();

    // Forgets every control value, waiting write, finger and gamepad, and the screen size. Enabled
    // actions stay enabled, at rest. For tests.
    void Reset();

    void SetScreenSize(int width, int height);

    void HandleEvent(const SDL_Event& event);
    void Update();
    void EarlyUpdate() override { Update(); }
    // Counts Updates; "this frame" means since the last one.
    std::uint64_t frame() const { return frame_; }

    // As of the last Update. Buttons and axes keep their value in x.
    glm::vec2 ControlValue(ControlId control) const;
    // Whether a button went down during the last Update, even if it came up again in it: a quick click
    // on a slow frame goes down and up between two frames, and a reader of the value alone misses it.
    bool PressedThisFrame(ControlId button) const;

    // The device layer. Positions are bottom-left pixels.
    void SetButton(ControlId control, bool down);  // keyboard keys and mouse buttons
    void SetPointerPosition(glm::vec2 position);
    void AddScroll(glm::vec2 notches);  // the wheel's value lasts one frame
    void TouchDown(FingerKey finger, glm::vec2 position);
    void TouchMove(FingerKey finger, glm::vec2 position);
    void TouchUp(FingerKey finger, std::optional<glm::vec2> position);
    void SetGamepadControl(PadId pad, ControlId control, float value);
    void RemoveGamepad(PadId pad);

private:
    friend class InputAction;

    struct Change {
        ControlId control;
        glm::vec2 value;
    };

    InputSystem();

    void Track(InputAction& action);
    void Untrack(InputAction& action);
    void CheckInitialStateNextUpdate(InputAction& action);
    bool IsTracked(const InputAction* action) const;

    // Unchanged values are dropped unless forced.
    void Write(ControlId control, glm::vec2 value, bool force = false);
    glm::vec2 Composed(ControlId vector) const;
    void WriteTouch(int slot, glm::vec2 position, bool down);
    void Apply(const Change& change);
    void EndScrollFrame();

    void HandleMouseEvent(const SDL_Event& event);
    void HandleTouchEvent(const SDL_TouchFingerEvent& finger);
    void HandleControllerEvent(const SDL_Event& event);
    void WarnIfScreenUnknown();

    ScreenCoordinates screen_;
    bool warnedScreenUnknown_ = false;
    std::vector<glm::vec2> current_;
    std::vector<std::uint64_t> pressedFrame_;  // the Update in which each button last went down
    std::vector<glm::vec2> latest_;  // with the waiting writes applied, so that writes build on each other
    std::vector<Change> pending_;
    std::vector<InputAction*> tracked_;
    // Working copies of pending_ and tracked_, kept so that applying a frame's input allocates nothing.
    std::vector<Change> applying_;
    std::vector<InputAction*> notifying_;
    std::vector<InputAction*> initialChecks_;
    TouchSlots touches_;
    GamepadState gamepads_;
    SdlControllers controllers_;
    std::uint64_t frame_ = 0;

    const ControlId mousePosition_;
    const ControlId scrollX_;
    const ControlId scrollY_;
    const ControlId primaryPosition_;
    const ControlId primaryPress_;
    std::array<ControlId, kTouchCount> touchPosition_{};
    std::array<ControlId, kTouchCount> touchPress_{};
};

}  // namespace rn
