#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace rn {

class InputActionAsset;

// A named group of actions and their bindings, in the asset's order.
class InputActionMap {
public:
    InputActionMap(InputActionAsset& asset, std::string name, std::string id);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset& asset() const { return *asset_; }

    // Enables every action in asset order (which is the order their callbacks run in for one change).
    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }

    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // By name or id; FindAction gives nullptr when missing, GetAction throws InputError naming both.
    InputAction* FindAction(std::string_view nameOrId) const;
    InputAction& GetAction(std::string_view nameOrId) const;

    // For the asset loader.
    InputAction& AddAction(InputActionSettings settings, std::vector<InputBinding> bindings);
    void AddBinding(InputBinding binding);

private:
    InputActionAsset* asset_;
    std::string name_;
    std::string id_;
    bool enabled_ = false;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
};

}  // namespace rn
