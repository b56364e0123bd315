#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"

namespace rn {

// One line a harness writes: "button NAME down|up" or "axis NAME VALUE", NAME as SDL names the
// controller's buttons and axes ("y", "leftshoulder", "dpleft", "lefttrigger", "rightx"), VALUE as the
// game reads it: sticks -1..1 with +y up, triggers 0..1.
struct GamepadCommand {
    bool isButton = true;
    int code = 0;  // an SDL_GameControllerButton or SDL_GameControllerAxis
    Sint16 raw = 0;
};

// Returns the command, or none with the reason in `error`.
std::optional<GamepadCommand> ParseGamepadCommand(std::string_view line, std::string& error);

// Test-only (--virtual-gamepad FILE): a game controller that exists inside SDL only, pressed by the
// lines written to FILE (a FIFO). Where no real pad and no kernel input device can exist, a harness
// still plays through SDL's controller events and the game's own bindings.
class VirtualGamepad : public EngineSystem {
public:
    // Attaches the pad (SDL's game-controller support must be up); none, with `error` set, if it cannot.
    static std::unique_ptr<VirtualGamepad> Attach(const std::filesystem::path& commands, std::string& error);
    ~VirtualGamepad() override;
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    // Applies the lines written since the last frame; SDL turns them into controller events.
    void EarlyUpdate() override;

private:
    VirtualGamepad(std::filesystem::path commands, int file, int device, SDL_Joystick* joystick);
    void Apply(std::string_view line);

    std::filesystem::path commands_;
    int file_;
    int device_;
    SDL_Joystick* joystick_;
    std::string partialLine_;
};

}  // namespace rn
