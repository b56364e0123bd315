/*
 * Turns lines of text read from a file into the state of a controller that SDL simulates. Attach
 * opens the file and creates the pad, and the object it returns owns both until it is destroyed.
 * From then on EarlyUpdate gathers the bytes that have arrived, cuts them into lines and hands
 * each to Apply, which parses it and sets one button or axis. A line that does not parse is logged
 * and leaves the pad as it was.
 */
#include "VirtualGamepad.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/FloatText.h"
#include "engine/core/Log.h"

namespace rn {

namespace {

// Codes count from 0, so this is both the pad's button count and the first code the parser
// refuses.
constexpr int kButtons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;  // the ones the game has paths for

bool IsTrigger(int axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// The raw value SDL's controller layer turns back into `value`: its virtual pads map a trigger's
// full raw range onto 0..1 and point the sticks' y down.
Sint16 RawAxis(int axis, float value) {
    if (IsTrigger(axis)) {
        // 0 gives -32768 and 1 gives 32767, so a released trigger is not raw 0.
        return static_cast<Sint16>(-32768.0f + std::clamp(value, 0.0f, 1.0f) * 65535.0f);
    }
    const bool yAxis = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // Pushing a stick's y up by 0.5 gives -16383, the fraction being cut off.
    return static_cast<Sint16>(std::clamp(yAxis ? -value : value, -1.0f, 1.0f) * 32767.0f);
}

// The words are views into `line`, valid only as long as its text. Runs of blanks yield no empty
// words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while ((at = line.find_first_not_of(" \t\r", at)) != std::string_view::npos) {
        const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

}  // namespace

std::optional<GamepadCommand> ParseGamepadCommand(std::string_view line, std::string& error) {
    const std::vector<std::string_view> words = Words(line);
    if (words.size() != 3 || (words[0] != "button" && words[0] != "axis")) {
        error = "a command is 'button NAME down|up' or 'axis NAME VALUE'";
        return std::nullopt;
    }
    // SDL's lookups need a terminated string, which a view into the line is not.
    const std::string name(words[1]);
    GamepadCommand command;
    if (words[0] == "button") {
        command.code = SDL_GameControllerGetButtonFromString(name.c_str());
        // SDL gives -1 for a name it does not know; names it knows beyond the pad's own buttons
        // are refused too.
        if (command.code < 0 || command.code >= kButtons) {
            error = "no gamepad button '" + name + "'";
            return std::nullopt;
        }
        if (words[2] != "down" && words[2] != "up") {
            error = "a button goes down or up, not '" + std::string(words[2]) + "'";
            return std::nullopt;
        }
        command.raw = words[2] == "down" ? 1 : 0;
        return command;
    }
    command.isButton = false;
    command.code = SDL_GameControllerGetAxisFromString(name.c_str());
    if (command.code < 0) {
        error = "no gamepad axis '" + name + "'";
        return std::nullopt;
    }
    const std::optional<float> value = rn::FloatFromText(words[2]);
    // So -0.5 is accepted for leftx but refused for lefttrigger.
    const float lowest = IsTrigger(command.code) ? 0.0f : -1.0f;
    if (!value || *value < lowest || *value > 1.0f) {
        error = "axis " + name + " takes a number from " + (lowest < 0 ? "-1" : "0") + " to 1, not '" +
                std::string(words[2]) + "'";
        return std::nullopt;
    }
    command.raw = RawAxis(command.code, *value);
    return command;
}

std::unique_ptr<VirtualGamepad> VirtualGamepad::Attach(const std::filesystem::path& commands,
                                                       std::string& error) {
    // Non-blocking, so a FIFO opens before the harness does and an empty one never stalls a frame.
    const int file = open(commands.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        error = "--virtual-gamepad: cannot open " + commands.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = kButtons;
    pad.name = "Ricochet Ninja virtual gamepad";
    const int device = SDL_JoystickAttachVirtualEx(&pad);
    SDL_Joystick* joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
    if (joystick == nullptr) {
        // SDL's error text is copied before the cleanup below, which could replace it.
        error =
            std::string("--virtual-gamepad: SDL cannot make a virtual game controller: ") + SDL_GetError();
        if (device >= 0) {
            SDL_JoystickDetachVirtual(device);
        }
        close(file);
        return nullptr;
    }
    Log("virtual gamepad attached, reading " + commands.string());
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<VirtualGamepad>(new VirtualGamepad(commands, file, device, joystick));
}

VirtualGamepad::VirtualGamepad(std::filesystem::path commands, int file, int device, SDL_Joystick* joystick)
    : commands_(std::move(commands)), file_(file), device_(device), joystick_(joystick) {}

VirtualGamepad::~VirtualGamepad() {
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(device_);
    close(file_);
}

void VirtualGamepad::EarlyUpdate() {
    char buffer[512];
    ssize_t count = 0;
    // Ends on 0 (end of file or no writer) as well as on -1 (nothing waiting), so a later frame
    // simply tries again.
    while ((count = read(file_, buffer, sizeof buffer)) > 0) {
        partialLine_.append(buffer, static_cast<size_t>(count));
    }
    size_t end = 0;
    // Text after the last newline waits for the next frame: "button y do" applies nothing until
    // "wn" and a newline arrive.
    while ((end = partialLine_.find('\n')) != std::string::npos) {
        // The view points into partialLine_, so the line must be applied before it is erased.
        Apply(std::string_view(partialLine_).substr(0, end));
        partialLine_.erase(0, end + 1);
    }
}

void VirtualGamepad::Apply(std::string_view line) {
    // Blank lines are skipped here because the parser would refuse them and cause a warning.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
        return;
    }
    std::string error;
    const std::optional<GamepadCommand> command = ParseGamepadCommand(line, error);
    if (!command) {
        LogWarning("virtual gamepad: ignored '" + std::string(line) + "' in " + commands_.string() + ": " +
                   error);
        return;
    }
    // These calls only store the new value; SDL applies it at its next joystick update.
    if (command->isButton) {
        SDL_JoystickSetVirtualButton(joystick_, command->code, static_cast<Uint8>(command->raw));
    } else {
        SDL_JoystickSetVirtualAxis(joystick_, command->code, command->raw);
    }
}

}  // namespace rn
