#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "game/frame/AbilityTipe.h"
#include "game/frame/GameClock.h"
#include "game/save/SaveObject.h"

// A scripted run of the game (the *.play.json files, described in docs/scripts.md): where it starts
// and the steps it takes, one after the other. Times are counted in frames of 1/60 s.
namespace step {

struct ScreenPoint {
    glm::vec2 pixels;  // from the bottom left
};
struct WorldPoint {
    glm::vec3 position;  // seen through the main camera
};
struct InterfaceElement {
    std::string name;  // address of an element of a screen canvas, "TaskRow[2]/Collect"
};
using PointerTarget = std::variant<ScreenPoint, WorldPoint, InterfaceElement>;

struct MovePointer {
    PointerTarget target;
};
// Down for one frame, then up.
struct Press {
    std::string control;  // a path as PressableControl gives it
};
// Down; with a duration, up again after it.
struct Hold {
    std::string control;
    std::optional<int> frames;
};
struct Release {
    std::string control;
};
struct Scroll {
    float notches;
};
// Pointer onto the element, then a left click.
struct Click {
    std::string element;
};
// The ninja onto this point of the field: the pointer there, then "Action".
struct Place {
    glm::vec3 point;
};
// Hold "RotatePlayerMouse" with the pointer on this point until the ninja faces it.
struct TurnTo {
    glm::vec3 point;
    int timeoutFrames;
};
// Click the ability's button.
struct Select {
    AbilityTipe ability;
};
// Press "Action".
struct Act {};
struct Wait {
    int frames;
};
// When a check must come true: from `from` to `to` frames (both counted) after the frame the step
// began on, or after the latest raise of the event `since` before the step began.
struct FrameWindow {
    int from = 0;
    int to = 0;
    std::optional<std::string> since;
};

// What an interface element must show; only the parts given are checked.
struct InterfaceCheck {
    std::string element;  // its address
    std::optional<std::string> text;
    std::optional<std::string> textContains;
    std::optional<bool> shown;
    std::optional<bool> interactable;
};

// Until the event is raised (with a payload that fits, when one is given), counting only raises
// after the one the previous waitFor matched.
struct WaitForEvent {
    std::string event;
    std::optional<nlohmann::json> payload;
    int timeoutFrames;
    std::optional<FrameWindow> within = std::nullopt;  // then the window's end is the timeout
};
// Until the element shows what the check says, judged after every frame.
struct WaitForInterface {
    InterfaceCheck check;
    int timeoutFrames;
    std::optional<FrameWindow> within = std::nullopt;
};
struct WaitForScene {
    std::string scene;
    int timeoutFrames;
};
// Raised at least once since the run began (exactly `times` times, when given).
// With a window: raised in it (exactly `times` times in it), waiting for its end when need be.
struct ExpectEvent {
    std::string event;
    std::optional<nlohmann::json> payload;
    std::optional<int> times;
    std::optional<FrameWindow> within = std::nullopt;
};
// The element shows it now; with a window, it first does within the window.
struct ExpectInterface {
    InterfaceCheck check;
    std::optional<FrameWindow> within = std::nullopt;
};
struct ExpectFlag {
    std::string flag;
    nlohmann::json value;
};
// A number from `low` to `high`, both counted.
struct NumberRange {
    double low;
    double high;
};
// A field of the live save record, or of the stored one, by JSON pointer ("/levelInfos/0/stars"):
// it fits `value`, or one of `oneOf`, or lies in `range`, whichever the script gave.
struct ExpectSave {
    std::string pointer;
    nlohmann::json value;
    bool stored = false;
    std::vector<nlohmann::json> oneOf = {};
    std::optional<NumberRange> range = std::nullopt;
};
// A log line containing the text has been written since the run began.
struct ExpectLog {
    std::string text;
    std::optional<rn::LogLevel> level;
};

using Action = std::variant<MovePointer, Press, Hold, Release, Scroll, Click, Place, TurnTo, Select, Act,
                            Wait, WaitForEvent, WaitForInterface, WaitForScene, ExpectEvent, ExpectInterface,
                            ExpectFlag, ExpectSave, ExpectLog>;

}  // namespace step

struct ScriptStep {
    step::Action action;
    std::string where;  // how failures name the step: its JSON path, "/steps/3"
    std::string note;   // the writer's own words, repeated in failures
};

struct PlayScript {
    std::optional<std::string>
        level;  // a shipped level file name, "01.json"; "training.json" is the training
    std::optional<std::filesystem::path> levelFile;  // a level file beside the script, found at load
    std::optional<std::uint32_t> seed;               // for rn::Random
    std::optional<SaveObject> save;                  // the record the run starts from
    std::optional<glm::ivec2> screen;                // headless screen size in pixels
    std::optional<LocalMoment> clock;                // the device's date and time, standing still for the run
    std::vector<ScriptStep> steps;
};

constexpr int kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
// A time given in seconds, as whole frames (rounded to the nearest).
inline int FramesOf(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}
