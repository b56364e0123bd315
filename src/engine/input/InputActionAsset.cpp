/*
 * Owns an asset's action maps and finds maps and actions in them by name or id. Calls on the whole
 * asset visit the maps in the order they were added. The Find methods return null when nothing
 * matches, and the Get methods turn that null into an InputError naming the asset.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/input/InputError.h"
#include "engine/input/NamedLookup.h"

namespace rn {

InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) {}

void InputActionAsset::Enable() {
    for (const auto& map : maps_) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& map : maps_) {
        map->Disable();
    }
}

InputActionMap* InputActionAsset::FindMap(std::string_view nameOrId) const {
    return FindByNameOrId(maps_, nameOrId);
}

InputActionMap& InputActionAsset::GetMap(std::string_view nameOrId) const {
    InputActionMap* map = FindMap(nameOrId);
    if (map == nullptr) {
        throw InputError("no action map \"" + std::string(nameOrId) + "\" in input asset \"" + name_ + "\"");
    }
    return *map;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
    // Split at the first slash: "A/B/C" looks for action "B/C" in map "A". A path with a slash is
    // never tried against the other maps.
    if (std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindMap(path.substr(0, slash));
        return map != nullptr ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    // If two maps have an action of this name, the earlier map wins.
    for (const auto& map : maps_) {
        if (InputAction* action = map->FindAction(path)) {
            return action;
        }
    }
    return nullptr;
}

InputAction& InputActionAsset::GetAction(std::string_view path) const {
    InputAction* action = FindAction(path);
    if (action == nullptr) {
        throw InputError("no input action \"" + std::string(path) + "\" in input asset \"" + name_ + "\"");
    }
    return *action;
}

// The pointers are borrowed: the maps keep ownership of the actions.
std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> all;
    for (const auto& map : maps_) {
        for (const auto& action : map->actions()) {
            all.push_back(action.get());
        }
    }
    return all;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> all;
    for (const auto& map : maps_) {
        all.insert(all.end(), map->bindings().begin(), map->bindings().end());
    }
    return all;
}

InputActionMap& InputActionAsset::AddMap(std::string name, std::string id) {
    // Each map has its own allocation, so references returned earlier stay valid when the vector
    // grows.
    maps_.push_back(std::make_unique<InputActionMap>(*this, std::move(name), std::move(id)));
    return *maps_.back();
}

}  // namespace rn
