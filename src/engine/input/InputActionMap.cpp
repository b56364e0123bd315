/*
 * Keeps a map's actions and bindings in the order they are added, switches the actions on or off
 * together and looks them up through FindByNameOrId, where the first match wins.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputError.h"
#include "engine/input/NamedLookup.h"

namespace rn {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : asset_(&asset), name_(std::move(name)), id_(std::move(id)) {}

void InputActionMap::Enable() {
    enabled_ = true;
    for (const auto& action : actions_) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    enabled_ = false;
    for (const auto& action : actions_) {
        action->Disable();
    }
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    return FindByNameOrId(actions_, nameOrId);
}

InputAction& InputActionMap::GetAction(std::string_view nameOrId) const {
    InputAction* action = FindAction(nameOrId);
    if (action == nullptr) {
        throw InputError("no input action \"" + std::string(nameOrId) + "\" in action map \"" + name_ + "\"");
    }
    return *action;
}

InputAction& InputActionMap::AddAction(InputActionSettings settings, std::vector<InputBinding> bindings) {
    // Each action has its own heap block, so the reference returned here stays valid when the
    // vector grows.
    actions_.push_back(std::make_unique<InputAction>(*this, std::move(settings), std::move(bindings)));
    return *actions_.back();
}

void InputActionMap::AddBinding(InputBinding binding) {
    // Goes into the map's own list only; an action holds just the bindings given to AddAction.
    bindings_.push_back(std::move(binding));
}

}  // namespace rn
