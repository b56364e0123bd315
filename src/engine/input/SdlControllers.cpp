/*
 * Opens SDL game controllers and keeps their handles by instance id, and turns raw SDL button and
 * axis numbers into the game's controls and values. A pad enters the map in Open and leaves it in
 * Close or CloseAll, which close its handle as it goes. The translating functions share no state
 * with the class: they look codes up in fixed tables, so an event can be translated without its
 * pad's handle.
 */
#include "engine/input/SdlControllers.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace rn {

namespace {

// Compares codes as Uint8, the width SDL's button and axis events carry. Rows are found by value
// and not by position, so their order is free, and a code without a row gives none.
template <typename SdlCode>
std::optional<ControlId> Lookup(std::span<const std::pair<SdlCode, const char*>> table, Uint8 code) {
    for (const auto& [sdlCode, path] : table) {
        if (static_cast<Uint8>(sdlCode) == code) {
            return ControlAt(path);
        }
    }
    return std::nullopt;
}

constexpr std::array<std::pair<SDL_GameControllerButton, const char*>, 14> kButtons{{
    {SDL_CONTROLLER_BUTTON_Y, "<Gamepad>/buttonNorth"},
    {SDL_CONTROLLER_BUTTON_A, "<Gamepad>/buttonSouth"},
    {SDL_CONTROLLER_BUTTON_B, "<Gamepad>/buttonEast"},
    {SDL_CONTROLLER_BUTTON_X, "<Gamepad>/buttonWest"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "<Gamepad>/leftShoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "<Gamepad>/rightShoulder"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "<Gamepad>/leftStickPress"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "<Gamepad>/rightStickPress"},
    {SDL_CONTROLLER_BUTTON_START, "<Gamepad>/start"},
    {SDL_CONTROLLER_BUTTON_BACK, "<Gamepad>/select"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "<Gamepad>/dpad/up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "<Gamepad>/dpad/down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "<Gamepad>/dpad/left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "<Gamepad>/dpad/right"},
}};

constexpr std::array<std::pair<SDL_GameControllerAxis, const char*>, 6> kAxes{{
    {SDL_CONTROLLER_AXIS_LEFTX, "<Gamepad>/leftStick/x"},
    {SDL_CONTROLLER_AXIS_LEFTY, "<Gamepad>/leftStick/y"},
    {SDL_CONTROLLER_AXIS_RIGHTX, "<Gamepad>/rightStick/x"},
    {SDL_CONTROLLER_AXIS_RIGHTY, "<Gamepad>/rightStick/y"},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "<Gamepad>/leftTrigger"},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "<Gamepad>/rightTrigger"},
}};

}  // namespace

std::optional<PadId> SdlControllers::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        LogWarning("Input: cannot open gamepad " + std::to_string(deviceIndex) + ": " + SDL_GetError());
        return std::nullopt;
    }
    // A device index shifts as pads come and go, while the instance id stays with the pad for as
    // long as it is connected. SDL's later events name the pad by this id, so it is the map's key.
    PadId pad = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (open_.contains(pad)) {
        SDL_GameControllerClose(controller);  // SDL counts opens; keep only the first
        return pad;
    }
    open_.emplace(pad, controller);
    const char* name = SDL_GameControllerName(controller);
    Log(std::string("Input: gamepad connected: ") + (name != nullptr ? name : "unnamed"));
    return pad;
}

void SdlControllers::Close(PadId pad) {
    auto found = open_.find(pad);
    // An id that was never opened, or is closed already, is ignored, so a handle is not closed
    // twice.
    if (found == open_.end()) {
        return;
    }
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    Log("Input: gamepad disconnected");
}

void SdlControllers::CloseAll() {
    for (const auto& [pad, controller] : open_) {
        SDL_GameControllerClose(controller);
    }
    open_.clear();
}

std::optional<ControlId> GamepadButtonControl(Uint8 button) {
    return Lookup<SDL_GameControllerButton>(kButtons, button);
}

std::optional<ControlId> GamepadAxisControl(Uint8 axis) {
    return Lookup<SDL_GameControllerAxis>(kAxes, axis);
}

// Sint16 reaches -32768, which divided by 32767 gives about -1.00003; the clamp brings that back
// to -1. A stick pulled fully down reports 32767 on its y axis and comes out as -1.
float GamepadAxisValue(Uint8 axis, Sint16 raw) {
    float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) {
        return -value;
    }
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        return std::max(value, 0.0f);
    }
    return value;
}

}  // namespace rn
