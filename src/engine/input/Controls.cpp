/*
 * Builds one table of bindable controls on first use and answers lookups by path or by id. An id
 * is the control's index in the table, so it follows from the order of the Add calls in the
 * constructor. A map from lowercase path to id makes lookups ignore case, while each entry keeps
 * its path as written. Nothing changes the table once it is built, so ids and references into it
 * stay good until the program exits.
 */
#include "engine/input/Controls.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/input/InputError.h"
#include "engine/input/KeyboardKeys.h"

namespace rn {

namespace {

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, so each char is passed as unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

class Registry {
public:
    Registry() {
        for (const KeyboardKey& key : KeyboardKeys()) {
            Add("<Keyboard>/" + std::string(key.name), ControlKind::Button);
        }

        Add("<Mouse>/position", ControlKind::Vector2);
        for (const char* button : {"leftButton", "rightButton", "middleButton"}) {
            Add(std::string("<Mouse>/") + button, ControlKind::Button);
        }
        AddVectorOfAxes("<Mouse>/scroll");

        for (const char* button :
             {"buttonNorth", "buttonSouth", "buttonEast", "buttonWest", "leftShoulder", "rightShoulder",
              "leftTrigger", "rightTrigger", "leftStickPress", "rightStickPress", "start", "select"}) {
            Add(std::string("<Gamepad>/") + button, ControlKind::Button);
        }
        ControlId dpad = Add("<Gamepad>/dpad", ControlKind::Vector2);
        // Axis 0 is x and 1 is y. Holding down alone adds -1 * 1 to y, and holding up as well
        // brings y back to 0.
        AddChild(dpad, "<Gamepad>/dpad/up", ControlKind::Button, 1, 1.0f);
        AddChild(dpad, "<Gamepad>/dpad/down", ControlKind::Button, 1, -1.0f);
        AddChild(dpad, "<Gamepad>/dpad/left", ControlKind::Button, 0, -1.0f);
        AddChild(dpad, "<Gamepad>/dpad/right", ControlKind::Button, 0, 1.0f);
        AddVectorOfAxes("<Gamepad>/leftStick");
        AddVectorOfAxes("<Gamepad>/rightStick");

        Add("<Touchscreen>/position", ControlKind::Vector2);
        Add("<Touchscreen>/press", ControlKind::Button);
        for (int touch = 0; touch < kTouchCount; ++touch) {
            std::string prefix = "<Touchscreen>/touch" + std::to_string(touch);
            Add(prefix + "/position", ControlKind::Vector2);
            Add(prefix + "/press", ControlKind::Button);
        }
    }

    std::optional<ControlId> Find(std::string_view path) const {
        auto found = byPath_.find(Lowercase(path));
        if (found == byPath_.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    // at() throws std::out_of_range for a bad id; a negative one becomes a huge index and fails
    // the same check.
    const ControlInfo& At(ControlId id) const { return controls_.at(static_cast<std::size_t>(id)); }
    int size() const { return static_cast<int>(controls_.size()); }

private:
    ControlId Add(std::string path, ControlKind kind) {
        ControlId id = size();
        // The path is lowercased into the map before the next line moves it away.
        byPath_.emplace(Lowercase(path), id);
        controls_.push_back(ControlInfo{std::move(path), kind, std::nullopt, 0, 1.0f, {}});
        return id;
    }

    void AddChild(ControlId parent, std::string path, ControlKind kind, int axis, float sign) {
        ControlId child = Add(std::move(path), kind);
        // Looked up only after Add, whose push_back may move the whole vector and leave earlier
        // references dangling.
        ControlInfo& info = controls_[static_cast<std::size_t>(child)];
        info.parent = parent;
        info.axis = axis;
        info.sign = sign;
        controls_[static_cast<std::size_t>(parent)].children.push_back(child);
    }

    // Takes three ids in a row: the vector gets n, its x child n + 1 and its y child n + 2.
    void AddVectorOfAxes(const std::string& path) {
        ControlId vector = Add(path, ControlKind::Vector2);
        AddChild(vector, path + "/x", ControlKind::Axis, 0, 1.0f);
        AddChild(vector, path + "/y", ControlKind::Axis, 1, 1.0f);
    }

    std::vector<ControlInfo> controls_;
    std::unordered_map<std::string, ControlId> byPath_;
};

const Registry& TheRegistry() {
    // Built on the first call, so code that runs during static initialization can already look
    // controls up.
    static const Registry registry;
    return registry;
}

}  // namespace

std::optional<ControlId> FindControl(std::string_view path) {
    return TheRegistry().Find(path);
}

ControlId ControlAt(std::string_view path) {
    std::optional<ControlId> id = FindControl(path);
    if (!id) {
        throw InputError("unknown control path \"" + std::string(path) + "\"");
    }
    return *id;
}

const ControlInfo& Control(ControlId id) {
    return TheRegistry().At(id);
}

int ControlCount() {
    return TheRegistry().size();
}

}  // namespace rn
