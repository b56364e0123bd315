// Turns SDL's events into control writes: the real devices' side of InputSystem.
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyboardKeys.h"

namespace rn {

namespace {

// Buttons other than these three give none, and HandleMouseEvent then drops the whole event, its
// position included.
std::optional<ControlId> MouseButtonControl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return ControlAt("<Mouse>/leftButton");
        case SDL_BUTTON_RIGHT:
            return ControlAt("<Mouse>/rightButton");
        case SDL_BUTTON_MIDDLE:
            return ControlAt("<Mouse>/middleButton");
        default:
            return std::nullopt;
    }
}

// Works from the scancode, the key's place on the keyboard, so the control stays the same when the
// user's layout changes. An empty name marks a key without a control.
std::optional<ControlId> KeyControl(SDL_Scancode scancode) {
    std::string_view name = KeyNameOf(scancode);
    if (name.empty()) {
        return std::nullopt;
    }
    return ControlAt("<Keyboard>/" + std::string(name));
}

}  // namespace

void InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // While a key is held SDL keeps sending key-down events with repeat set. Only the
            // first one counts, so a held key is one press.
            if (event.key.repeat == 0) {
                if (std::optional<ControlId> key = KeyControl(event.key.keysym.scancode)) {
                    SetButton(*key, event.type == SDL_KEYDOWN);
                }
            }
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            HandleMouseEvent(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouchEvent(event.tfinger);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            HandleControllerEvent(event);
            break;
        case SDL_WINDOWEVENT:
            // SDL sends SIZE_CHANGED for changes made by the program as well as by the user,
            // whereas RESIZED covers only the latter. data1 is the new width and data2 the new
            // height.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SetScreenSize(event.window.data1, event.window.data2);
            }
            break;
        default:
            break;
    }
}

void InputSystem::HandleMouseEvent(const SDL_Event& event) {
    // SDL also makes mouse events out of touches; a touch must reach the game as a touch only, or a tap
    // would count as a left click.
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                WarnIfScreenUnknown();
                SetPointerPosition(screen_.FromSdlPixel(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                if (std::optional<ControlId> button = MouseButtonControl(event.button.button)) {
                    WarnIfScreenUnknown();
                    // The position goes in before the button, so that a click is never paired with
                    // the place the pointer had before it.
                    SetPointerPosition(screen_.FromSdlPixel(event.button.x, event.button.y));
                    SetButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
                }
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its amounts with the opposite sign. Multiplying by -1
                // undoes that: a preciseY of -1 from a flipped wheel is added as +1, the same as
                // from a normal wheel.
                float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                AddScroll(glm::vec2{event.wheel.preciseX, event.wheel.preciseY} * flip);
            }
            break;
        default:
            break;
    }
}

void InputSystem::HandleTouchEvent(const SDL_TouchFingerEvent& finger) {
    // And touches SDL makes out of the mouse, for the same reason.
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    WarnIfScreenUnknown();
    // Finger ids are told apart within their touch device, so the key needs both ids to keep
    // fingers on two devices separate.
    FingerKey key{finger.touchId, finger.fingerId};
    // Finger coordinates are fractions of the window, 0 to 1, unlike the mouse's pixels, hence the
    // different conversion.
    glm::vec2 position = screen_.FromSdlNormalized(finger.x, finger.y);
    switch (finger.type) {
        case SDL_FINGERDOWN:
            TouchDown(key, position);
            break;
        case SDL_FINGERMOTION:
            TouchMove(key, position);
            break;
        // HandleEvent passes on just three finger event types, so what is left here is
        // SDL_FINGERUP. A new type routed to this method needs its own case, or it would lift the
        // finger.
        default:
            TouchUp(key, position);
            break;
    }
}

void InputSystem::HandleControllerEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, the form Open expects. In the removal
            // event and in button and axis events it is the instance id, the PadId that Open
            // stored.
            controllers_.Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemoveGamepad(event.cdevice.which);
            controllers_.Close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (std::optional<ControlId> button = GamepadButtonControl(event.cbutton.button)) {
                // Buttons are written as 1 or 0 through the same call as axes, with the pad's id,
                // so that each pad's hold on a control can be told from another's.
                SetGamepadControl(event.cbutton.which, *button,
                                  event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f);
            }
            break;
        // The remaining type HandleEvent sends here is axis motion. As with the finger events,
        // another type would be misread as this one unless it gets a case.
        default:
            if (std::optional<ControlId> axis = GamepadAxisControl(event.caxis.axis)) {
                SetGamepadControl(event.caxis.which, *axis,
                                  GamepadAxisValue(event.caxis.axis, event.caxis.value));
            }
            break;
    }
}

void InputSystem::WarnIfScreenUnknown() {
    // The flag is set on the first warning and limits it to one per InputSystem; pointer motion
    // would otherwise fill the log.
    if (!screen_.known() && !warnedScreenUnknown_) {
        warnedScreenUnknown_ = true;
        LogWarning(
            "Input: pointer event before the screen size was set; positions will be wrong until it is");
    }
}

}  // namespace rn
