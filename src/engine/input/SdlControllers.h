#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/Controls.h"
#include "engine/input/GamepadState.h"

namespace rn {

// The game controllers SDL has announced, opened through its game-controller API so that every pad
// reports the same named buttons. Needs SDL_INIT_GAMECONTROLLER; SDL announces pads present at start too.
class SdlControllers {
public:
    // Returns the pad's id, or none (logged) when SDL cannot open it as a game controller.
    std::optional<PadId> Open(int deviceIndex);
    void Close(PadId pad);
    void CloseAll();

private:
    std::map<PadId, SDL_GameController*> open_;
};

// The control an SDL controller button or axis drives; none for those the game has no path for.
std::optional<ControlId> GamepadButtonControl(Uint8 button);
std::optional<ControlId> GamepadAxisControl(Uint8 axis);
// Triggers 0..1; sticks -1..1 with +y pointing up (SDL's y points down).
float GamepadAxisValue(Uint8 axis, Sint16 raw);

}  // namespace rn
