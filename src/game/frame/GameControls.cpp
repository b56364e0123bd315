/*
 * Loads the input actions from a JSON asset and connects them to objects that implement
 * IPlayeractionmapActions. One table, kActions, ties each action's name to its field and callback
 * method, and setup, hooking, unhooking and disposal all walk it. Subscription ids are kept per
 * instance in hooks_, and their position in the list is the only record of which action and phase
 * they belong to. The action pointers lead into the asset, so they hold until Dispose, and
 * callbacks must be added before it.
 */
#include "game/frame/GameControls.h"

#include <algorithm>
#include <array>

#include "game/frame/GameControlsAsset.h"

namespace {

using ActionField = rn::InputAction* GameControls::*;
using ActionMethod = void (IPlayeractionmapActions::*)(const rn::InputActionContext&);

// The field and the method are member pointers, so one loop can fill, hook and clear all the
// actions without naming them.
struct ActionEntry {
    const char* name;
    ActionField field;
    ActionMethod method;
};

// The 14 actions in asset order.
constexpr std::array<ActionEntry, 14> kActions = {{
    {"TurnCameraRight", &GameControls::m_Playeractionmap_TurnCameraRight,
     &IPlayeractionmapActions::OnTurnCameraRight},
    {"TurnCameraLeft", &GameControls::m_Playeractionmap_TurnCameraLeft,
     &IPlayeractionmapActions::OnTurnCameraLeft},
    {"ZoomCameraMouse", &GameControls::m_Playeractionmap_ZoomCameraMouse,
     &IPlayeractionmapActions::OnZoomCameraMouse},
    {"ZoomCameraUp", &GameControls::m_Playeractionmap_ZoomCameraUp, &IPlayeractionmapActions::OnZoomCameraUp},
    {"ZoomCameraDown", &GameControls::m_Playeractionmap_ZoomCameraDown,
     &IPlayeractionmapActions::OnZoomCameraDown},
    {"Action", &GameControls::m_Playeractionmap_Action, &IPlayeractionmapActions::OnAction},
    {"RotatePlayerMouse", &GameControls::m_Playeractionmap_RotatePlayerMouse,
     &IPlayeractionmapActions::OnRotatePlayerMouse},
    {"RotatePlayerRight", &GameControls::m_Playeractionmap_RotatePlayerRight,
     &IPlayeractionmapActions::OnRotatePlayerRight},
    {"RotatePlayerLeft", &GameControls::m_Playeractionmap_RotatePlayerLeft,
     &IPlayeractionmapActions::OnRotatePlayerLeft},
    {"TouchPosition", &GameControls::m_Playeractionmap_TouchPosition,
     &IPlayeractionmapActions::OnTouchPosition},
    {"FirstFingerPosition", &GameControls::m_Playeractionmap_FirstFingerPosition,
     &IPlayeractionmapActions::OnFirstFingerPosition},
    {"SecondFingerPosition", &GameControls::m_Playeractionmap_SecondFingerPosition,
     &IPlayeractionmapActions::OnSecondFingerPosition},
    {"SecondTouchContact", &GameControls::m_Playeractionmap_SecondTouchContact,
     &IPlayeractionmapActions::OnSecondTouchContact},
    {"FirstTouchContact", &GameControls::m_Playeractionmap_FirstTouchContact,
     &IPlayeractionmapActions::OnFirstTouchContact},
}};

}  // namespace

GameControls::GameControls() : asset(rn::InputActionAsset::FromJson(kGameControlsJson)) {
    m_Playeractionmap = &asset->GetMap("Player action map");
    for (const ActionEntry& entry : kActions) {
        this->*entry.field = &m_Playeractionmap->GetAction(entry.name);
    }
}

// Dispose returns at once when it has already run, so an earlier call by hand does no harm here.
GameControls::~GameControls() {
    Dispose();
}

void GameControls::PlayeractionmapActions::AddCallbacks(IPlayeractionmapActions* instance) const {
    if (!instance) {
        return;
    }
    // Creates an empty list for a new instance or extends the one it has, so an instance added
    // twice is called twice.
    std::vector<int>& ids = wrapper->hooks_[instance];
    for (const ActionEntry& entry : kActions) {
        rn::InputAction& action = *(wrapper->*entry.field);
        // Holds the plain instance pointer, so the instance must be unhooked before it is
        // destroyed.
        const auto call = [instance, method = entry.method](const rn::InputActionContext& context) {
            (instance->*method)(context);
        };
        // Unhook relies on this order of started, performed and cancelled to find the list each id
        // came from.
        ids.push_back(action.started.Add(call));
        ids.push_back(action.performed.Add(call));
        ids.push_back(action.cancelled.Add(call));
    }
}

void GameControls::PlayeractionmapActions::RemoveCallbacks(IPlayeractionmapActions* instance) const {
    wrapper->Unhook(instance);
}

void GameControls::PlayeractionmapActions::SetCallbacks(IPlayeractionmapActions* instance) const {
    // Unhook erases its entry, so the map shrinks until it is empty; a null instance then leaves
    // nothing hooked.
    while (!wrapper->hooks_.empty()) {
        wrapper->Unhook(wrapper->hooks_.begin()->first);
    }
    AddCallbacks(instance);
}

void GameControls::Unhook(IPlayeractionmapActions* instance) {
    auto found = hooks_.find(instance);
    if (found == hooks_.end()) {
        return;
    }
    // Three ids per action, fourteen actions per AddCallbacks; an instance may have been added twice.
    const std::vector<int>& ids = found->second;
    // Index 4 is the performed list of action 1; index 44, from a second add, wraps from 14 to
    // action 0 and is its cancelled list.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        rn::InputAction& action = *(this->*kActions[(i / 3) % kActions.size()].field);
        rn::ActionCallbacks& list = i % 3 == 0   ? action.started
                                    : i % 3 == 1 ? action.performed
                                                 : action.cancelled;
        list.Remove(ids[i]);
    }
    // Erased last, because ids refers into this entry.
    hooks_.erase(found);
}

void GameControls::Dispose() {
    if (!asset) {
        return;
    }
    // The callbacks go first, while the actions that hold them still exist; the asset is released
    // only after that.
    while (!hooks_.empty()) {
        Unhook(hooks_.begin()->first);
    }
    asset->Disable();
    asset.reset();
    m_Playeractionmap = nullptr;
    for (const ActionEntry& entry : kActions) {
        this->*entry.field = nullptr;
    }
}

bool GameControls::Contains(const rn::InputAction& action) const {
    const auto all = asset->actions();
    // Compares addresses, so an action of the same name from another asset does not count.
    return std::find(all.begin(), all.end(), &action) != all.end();
}

std::optional<std::size_t> GameControls::FindBinding(std::string_view path) const {
    const auto all = asset->bindings();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The path must match exactly; where several bindings share it, the first index is
        // returned.
        if (all[i].path == path) {
            return i;
        }
    }
    return std::nullopt;
}
