// Reads an input-action asset from its JSON text (the format is described in InputActionAsset.h).
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "engine/core/FloatText.h"
#include "engine/core/Quoted.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputError.h"

namespace rn {

namespace {

using nlohmann::json;

// Every load error goes through here, so all messages read "where: what". Callers lengthen `where`
// as they go deeper, giving for example "input asset, map 1, action 2: must be an object". Being
// noreturn, it can end a function that returns a value, as in ReadActionType.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw InputError(where + ": " + what);
}

// A key set to null counts as missing, so an optional field may be written either way. The pointer
// refers into the parsed document and holds only as long as that does.
const json* Member(const json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// An empty string passes. ReadAction rejects an empty name itself, while ReadBinding relies on an
// empty path getting through, since that marks an unbound slot.
std::string RequiredString(const json& object, const char* key, const std::string& where) {
    const json* value = Member(object, key);
    if (value == nullptr || !value->is_string()) {
        Fail(where, Quoted(key) + " must be a string");
    }
    return value->get<std::string>();
}

// Only a missing or null value gives the empty string; a value of another type, such as a number,
// still fails in RequiredString.
std::string OptionalString(const json& object, const char* key, const std::string& where) {
    return Member(object, key) == nullptr ? std::string{} : RequiredString(object, key, where);
}

bool OptionalBool(const json& object, const char* key, const std::string& where) {
    const json* value = Member(object, key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_boolean()) {
        Fail(where, Quoted(key) + " must be true or false");
    }
    return value->get<bool>();
}

// The shared static empty array lets a missing key be returned by reference like a present one, so
// callers can loop without a special case.
const json& ArrayOrEmpty(const json& object, const char* key, const std::string& where) {
    static const json kEmpty = json::array();
    const json* value = Member(object, key);
    if (value == nullptr) {
        return kEmpty;
    }
    if (!value->is_array()) {
        Fail(where, Quoted(key) + " must be an array");
    }
    return *value;
}

// The result is a view into the caller's text, not a copy, so it must not outlive that text.
std::string_view Trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "" or "Press" with optional parameters: pressPoint, and behavior=0 (press only, the one supported).
void ReadInteractions(std::string_view text, InputActionSettings& settings, const std::string& where) {
    text = Trimmed(text);
    if (text.empty()) {
        return;
    }
    std::size_t open = text.find('(');
    // With no parenthesis `open` is npos, and substr then takes the whole text as the name.
    std::string_view name = Trimmed(text.substr(0, open));
    std::string_view parameters;
    if (open != std::string_view::npos) {
        // Only blanks may follow the first closing parenthesis, so "Press(pressPoint=0.3),Press"
        // is refused here. A list without parentheses, such as "Press,Press", fails the name check
        // below instead.
        std::size_t close = text.find(')', open);
        if (close == std::string_view::npos || !Trimmed(text.substr(close + 1)).empty()) {
            Fail(where, "interactions " + Quoted(text) + ": only one interaction, \"Press\", is supported");
        }
        parameters = text.substr(open + 1, close - open - 1);
    }
    if (name != "Press") {
        Fail(where, "interactions " + Quoted(text) + ": only one interaction, \"Press\", is supported");
    }
    settings.pressInteraction = true;
    // Each pass cuts one parameter off the front. "pressPoint=0.3, behavior=0" gives
    // "pressPoint=0.3" and leaves " behavior=0"; the second pass finds no comma and leaves
    // nothing, which ends the loop. When a key is repeated, the last value stands.
    while (!Trimmed(parameters).empty()) {
        std::size_t comma = parameters.find(',');
        std::string_view parameter = parameters.substr(0, comma);
        parameters = comma == std::string_view::npos ? std::string_view{} : parameters.substr(comma + 1);
        std::size_t equals = parameter.find('=');
        std::string_view key = Trimmed(parameter.substr(0, equals));
        std::string_view value =
            equals == std::string_view::npos ? "" : Trimmed(parameter.substr(equals + 1));
        const std::optional<float> parsed = FloatFromText(value);
        if (!parsed) {
            Fail(where, "interaction parameter " + Quoted(parameter) + " needs a number");
        }
        const float number = *parsed;
        // Zero is excluded because a control at rest would already meet such a press point, and a
        // button, which goes from 0 to 1, could never reach one above 1. NaN fails both
        // comparisons and ends up in the error branch.
        if (key == "pressPoint" && number > 0.0f && number <= 1.0f) {
            settings.pressPoint = number;
        } else if (key == "behavior" && number == 0.0f) {
            // press only: the default
        } else {
            Fail(where, "interaction parameter " + Quoted(parameter) +
                            " is not supported (pressPoint in (0, 1], behavior=0)");
        }
    }
}

InputActionType ReadActionType(const std::string& type, const std::string& where) {
    if (type == "Button") {
        return InputActionType::Button;
    }
    if (type == "Value") {
        return InputActionType::Value;
    }
    if (type == "PassThrough") {
        return InputActionType::PassThrough;
    }
    Fail(where, "unknown action type " + Quoted(type) + " (Button, Value or PassThrough)");
}

// "Axis" also takes buttons, as both give a single float, but "Button" does not take axes, whose
// values may lie outside 0..1. ReadAction has already refused unknown type names, so the final
// return serves only the empty type, which accepts any control.
bool ExpectedTypeAccepts(const std::string& expected, ControlKind kind) {
    if (expected == "Button") {
        return kind == ControlKind::Button;
    }
    if (expected == "Axis") {
        return kind == ControlKind::Button || kind == ControlKind::Axis;
    }
    if (expected == "Vector2") {
        return kind == ControlKind::Vector2;
    }
    return true;
}

ValueKind KindOfValues(ControlKind kind) {
    return kind == ControlKind::Vector2 ? ValueKind::Vector2 : ValueKind::Float;
}

InputActionSettings ReadAction(const json& object, const std::string& where) {
    if (!object.is_object()) {
        Fail(where, "must be an object");
    }
    InputActionSettings settings;
    settings.name = RequiredString(object, "name", where);
    std::string named = where + " " + Quoted(settings.name);
    if (settings.name.empty()) {
        Fail(where, "has an empty name");
    }
    settings.id = OptionalString(object, "id", named);
    settings.type = ReadActionType(RequiredString(object, "type", named), named);
    settings.expectedControlType = OptionalString(object, "expectedControlType", named);
    const std::string& expected = settings.expectedControlType;
    // Must be refused here, because ExpectedTypeAccepts would treat a misspelt type as "any
    // control".
    if (!expected.empty() && expected != "Button" && expected != "Axis" && expected != "Vector2") {
        Fail(named,
             "unknown expected control type " + Quoted(expected) + " (Button, Axis, Vector2 or empty)");
    }
    // For an empty expected type Float is provisional: MatchControls replaces it once it knows the
    // bound controls, and it stays Float when none are bound.
    settings.valueKind = expected == "Vector2" ? ValueKind::Vector2 : ValueKind::Float;
    if (!OptionalString(object, "processors", named).empty()) {
        Fail(named, "processors are not supported");
    }
    ReadInteractions(OptionalString(object, "interactions", named), settings, named);
    settings.initialStateCheck = OptionalBool(object, "initialStateCheck", named);
    return settings;
}

InputBinding ReadBinding(const json& object, const std::string& where) {
    if (!object.is_object()) {
        Fail(where, "must be an object");
    }
    InputBinding binding;
    binding.path = RequiredString(object, "path", where);
    std::string named = where + " (" + Quoted(binding.path) + ")";
    binding.action = RequiredString(object, "action", named);
    binding.id = OptionalString(object, "id", named);
    if (OptionalBool(object, "isComposite", named) || OptionalBool(object, "isPartOfComposite", named)) {
        Fail(named, "composite bindings are not supported");
    }
    if (!OptionalString(object, "interactions", named).empty() ||
        !OptionalString(object, "processors", named).empty()) {
        Fail(named, "interactions and processors on bindings are not supported; put them on the action");
    }
    OptionalString(object, "groups", named);  // checked for type only: there are no control schemes
    // An unbound slot keeps `control` unset but is still returned, so it remains listed among the
    // bindings of its map and action.
    if (!binding.path.empty()) {
        binding.control = FindControl(binding.path);
        if (!binding.control) {
            Fail(named, "unknown control path " + Quoted(binding.path));
        }
    }
    return binding;
}

// Checks the action's bindings against its expected control type; an action that expects any control
// takes its kind of value from what it binds.
void MatchControls(InputActionSettings& settings, const std::vector<InputBinding>& bindings,
                   const std::string& where) {
    std::optional<ControlKind> bound;
    for (const InputBinding& binding : bindings) {
        if (!binding.control) {
            continue;
        }
        ControlKind kind = Control(*binding.control).kind;
        if (!ExpectedTypeAccepts(settings.expectedControlType, kind)) {
            Fail(where, "binding " + Quoted(binding.path) + " is not a " + settings.expectedControlType +
                            " control");
        }
        // Can fail only for an action with no expected type, since each named type accepts
        // controls of a single value kind. A button and an axis may be mixed, both being floats; a
        // button and a stick may not.
        if (bound && KindOfValues(*bound) != KindOfValues(kind)) {
            Fail(where, "binds both float and Vector2 controls; give it an expected control type");
        }
        // Remembering only the latest kind is enough, because all earlier ones were found to share
        // its value kind.
        bound = kind;
    }
    if (settings.expectedControlType.empty() && bound) {
        settings.valueKind = KindOfValues(*bound);
    }
}

// Reads all actions before any binding, whatever their order in the JSON, so that each binding can
// be matched to its action. The map is added to the asset only after both lists have been read,
// and its actions are created last, each with its complete set of bindings.
void ReadMap(const json& object, InputActionAsset& asset, const std::string& where) {
    if (!object.is_object()) {
        Fail(where, "must be an object");
    }
    std::string name = RequiredString(object, "name", where);
    std::string named = where + " " + Quoted(name);
    if (asset.FindMap(name) != nullptr) {
        Fail(named, "appears twice");
    }

    std::vector<InputActionSettings> actions;
    const json& actionArray = ArrayOrEmpty(object, "actions", named);
    for (std::size_t i = 0; i < actionArray.size(); ++i) {
        actions.push_back(ReadAction(actionArray[i], named + ", action " + std::to_string(i + 1)));
        // Compares the action just added with those before it; the bound stops short of the action
        // itself, so the first one is compared with nothing.
        for (std::size_t earlier = 0; earlier + 1 < actions.size(); ++earlier) {
            if (actions[earlier].name == actions.back().name) {
                Fail(named, "action " + Quoted(actions.back().name) + " appears twice");
            }
        }
    }

    std::vector<InputBinding> bindings;
    // Runs parallel to `actions`, which no longer grows: the same index means the same action in
    // both.
    std::vector<std::vector<InputBinding>> bindingsOfAction(actions.size());
    const json& bindingArray = ArrayOrEmpty(object, "bindings", named);
    for (std::size_t i = 0; i < bindingArray.size(); ++i) {
        std::string bindingWhere = named + ", binding " + std::to_string(i + 1);
        InputBinding binding = ReadBinding(bindingArray[i], bindingWhere);
        // Without the empty-id test, a binding with an empty action name would attach itself to
        // the first action that has no id. As it is, such a binding matches nothing and is
        // reported.
        auto action = std::find_if(actions.begin(), actions.end(), [&](const InputActionSettings& a) {
            return a.name == binding.action || (!a.id.empty() && a.id == binding.action);
        });
        if (action == actions.end()) {
            Fail(bindingWhere + " (" + Quoted(binding.path) + ")",
                 "no action " + Quoted(binding.action) + " in this map");
        }
        // Each binding is kept twice, under its action and in the map's list in asset order. The
        // copy has to come before the move below empties the original.
        bindingsOfAction[static_cast<std::size_t>(action - actions.begin())].push_back(binding);
        bindings.push_back(std::move(binding));
    }

    InputActionMap& map = asset.AddMap(name, OptionalString(object, "id", named));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Must run before the settings are moved into the action, since it may still change their
        // value kind.
        MatchControls(actions[i], bindingsOfAction[i], named + ", action " + Quoted(actions[i].name));
        map.AddAction(std::move(actions[i]), std::move(bindingsOfAction[i]));
    }
    for (InputBinding& binding : bindings) {
        map.AddBinding(std::move(binding));
    }
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    json root;
    try {
        // Parser errors are turned into InputError, so a caller has one exception type to catch
        // for any malformed asset.
        root = json::parse(text);
    } catch (const json::exception& error) {  // a number beyond double is out of range, not a syntax error
        Fail("input asset", std::string("not valid JSON: ") + error.what());
    }
    if (!root.is_object()) {
        Fail("input asset", "must be a JSON object");
    }
    std::string name = OptionalString(root, "name", "input asset");
    std::string where = "input asset" + (name.empty() ? std::string{} : " " + Quoted(name));
    // Tested separately because ArrayOrEmpty would pass off missing maps as an empty list. An
    // explicit empty array is accepted and gives an asset without maps.
    if (Member(root, "maps") == nullptr) {
        Fail(where, "needs a \"maps\" array");
    }
    // Owned here while it is filled: if a later map fails to load, the exception destroys the
    // partly built asset, and the caller gets either a complete one or none.
    auto asset = std::make_unique<InputActionAsset>(name);
    const json& maps = ArrayOrEmpty(root, "maps", where);
    for (std::size_t i = 0; i < maps.size(); ++i) {
        ReadMap(maps[i], *asset, where + ", map " + std::to_string(i + 1));
    }
    return asset;
}

}  // namespace rn
