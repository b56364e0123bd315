/*
 * Resolves what a script names, an action or a control path, to the path of a button and presses
 * or releases that button on a virtual device. A leading '<' marks a path; other text is looked up
 * among the bindings of the controls asset. Both routes end in ButtonPath, so SetVirtualButton
 * receives the input system's own spelling and only has to split it and pick the device.
 */
#include "game/replay/ControlPaths.h"

#include <nlohmann/json.hpp>

#include "engine/core/Quoted.h"
#include "engine/input/Controls.h"
#include "engine/input/VirtualDevices.h"
#include "game/frame/GameControlsAsset.h"

namespace {

struct SplitPath {
    std::string device;
    std::string control;
};

std::optional<SplitPath> Split(std::string_view path) {
    // Cuts at the first ">/", so "<Gamepad>/dpad/left" gives "Gamepad" and "dpad/left", with later
    // slashes left in the control.
    const std::size_t close = path.find(">/");
    if (path.empty() || path.front() != '<' || close == std::string_view::npos) {
        return std::nullopt;
    }
    return SplitPath{std::string(path.substr(1, close - 1)), std::string(path.substr(close + 2))};
}

bool IsVirtualDevice(std::string_view device) {
    // These names must match the branches of SetVirtualButton; a device added only here would be
    // accepted and then never pressed.
    return device == "Keyboard" || device == "Mouse" || device == "Gamepad";
}

// The control's path as the input system spells it, when it is a button of a device scripts drive.
std::optional<std::string> ButtonPath(std::string_view path) {
    const std::optional<rn::ControlId> control = rn::FindControl(path);
    if (!control || rn::Control(*control).kind != rn::ControlKind::Button) {
        return std::nullopt;
    }
    const std::string& canonical = rn::Control(*control).path;
    // The device is checked in the canonical spelling, not the caller's, because that is the text
    // SetVirtualButton compares.
    const std::optional<SplitPath> split = Split(canonical);
    if (!split || !IsVirtualDevice(split->device)) {
        return std::nullopt;
    }
    return canonical;
}

const nlohmann::json& ControlsAsset() {
    // Parsed on the first call and kept, so later lookups reuse the same tree.
    static const nlohmann::json asset = nlohmann::json::parse(kGameControlsJson);
    return asset;
}

std::optional<std::string> ActionButton(std::string_view action, bool& known) {
    known = false;
    for (const auto& map : ControlsAsset()["maps"]) {
        for (const auto& binding : map["bindings"]) {
            if (binding["action"].get<std::string>() != action) {
                continue;
            }
            // Set before the binding is tested, so the caller can tell an action without a button
            // from a name that does not exist. A binding that is no button does not end the
            // search; the next one is tried.
            known = true;
            if (auto path = ButtonPath(binding["path"].get<std::string>())) {
                return path;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PressableControl(std::string_view actionOrPath, std::string& problem) {
    if (!actionOrPath.empty() && actionOrPath.front() == '<') {
        if (auto path = ButtonPath(actionOrPath)) {
            return path;
        }
        problem = rn::Quoted(actionOrPath) + " is not a button of the keyboard, the mouse or the gamepad";
        return std::nullopt;
    }
    bool known = false;
    if (auto path = ActionButton(actionOrPath, known)) {
        return path;
    }
    problem = known ? "action \"" + std::string(actionOrPath) + "\" has no button binding to press"
                    : "no action or control named \"" + std::string(actionOrPath) +
                          "\" (use an action of \"Player action map\" or a path like \"<Keyboard>/space\")";
    return std::nullopt;
}

void SetVirtualButton(const std::string& path, bool down) {
    const std::optional<SplitPath> split = Split(path);
    // A path that does not split is ignored without a report, so problems have to be caught
    // earlier, in PressableControl.
    if (!split) {
        return;
    }
    namespace devices = rn::VirtualDevices;
    if (split->device == "Keyboard") {
        down ? devices::PressKey(split->control) : devices::ReleaseKey(split->control);
    } else if (split->device == "Mouse") {
        down ? devices::PressMouseButton(split->control) : devices::ReleaseMouseButton(split->control);
    } else if (split->device == "Gamepad") {
        down ? devices::PressGamepadButton(split->control) : devices::ReleaseGamepadButton(split->control);
    }
}
