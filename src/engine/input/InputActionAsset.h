#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace rn {

// A set of action maps loaded from JSON text:
//
//   { "name": "GameControls",
//     "maps": [ { "name": "Player action map", "id": "...",
//                 "actions": [ { "name": "Action", "type": "Button", "id": "...",
//                                "expectedControlType": "Button", "processors": "", "interactions": "",
//                                "initialStateCheck": false } ],
//                 "bindings": [ { "name": "", "id": "...", "path": "<Mouse>/leftButton", "interactions": "",
//                                 "processors": "", "groups": "", "action": "Action",
//                                 "isComposite": false, "isPartOfComposite": false } ] } ],
//     "controlSchemes": [] }
//
// type: "Button", "Value" or "PassThrough". expectedControlType: "Button", "Axis", "Vector2" or "" (any).
// interactions: "" or "Press", optionally "Press(pressPoint=0.5)". Ids, names of bindings, groups and
// control schemes are optional; groups are not used. A binding with an empty path binds nothing.
// Anything this engine cannot honour (an unknown control path, processors, composites, other
// interactions) is a load error rather than a binding that silently never fires.
class InputActionAsset {
public:
    // Throws InputError naming the asset, map, action or binding and what is wrong with it.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text);

    explicit InputActionAsset(std::string name);
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return name_; }

    void Enable();
    void Disable();

    const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }
    InputActionMap* FindMap(std::string_view nameOrId) const;
    InputActionMap& GetMap(std::string_view nameOrId) const;

    // "Map/Action", or an action name or id looked for in every map in order.
    InputAction* FindAction(std::string_view path) const;
    InputAction& GetAction(std::string_view path) const;

    // Every map's actions and bindings, in asset order.
    std::vector<InputAction*> actions() const;
    std::vector<InputBinding> bindings() const;

    InputActionMap& AddMap(std::string name, std::string id);

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace rn
