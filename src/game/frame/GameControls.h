#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

// One method per action of "Player action map", for AddCallbacks. Nothing in the game implements it;
// readers poll the actions or add handlers to single actions.
class IPlayeractionmapActions {
public:
    virtual ~IPlayeractionmapActions() = default;
    virtual void OnTurnCameraRight(const rn::InputActionContext& context) = 0;
    virtual void OnTurnCameraLeft(const rn::InputActionContext& context) = 0;
    virtual void OnZoomCameraMouse(const rn::InputActionContext& context) = 0;
    virtual void OnZoomCameraUp(const rn::InputActionContext& context) = 0;
    virtual void OnZoomCameraDown(const rn::InputActionContext& context) = 0;
    virtual void OnAction(const rn::InputActionContext& context) = 0;
    virtual void OnRotatePlayerMouse(const rn::InputActionContext& context) = 0;
    virtual void OnRotatePlayerRight(const rn::InputActionContext& context) = 0;
    virtual void OnRotatePlayerLeft(const rn::InputActionContext& context) = 0;
    virtual void OnTouchPosition(const rn::InputActionContext& context) = 0;
    virtual void OnFirstFingerPosition(const rn::InputActionContext& context) = 0;
    virtual void OnSecondFingerPosition(const rn::InputActionContext& context) = 0;
    virtual void OnSecondTouchContact(const rn::InputActionContext& context) = 0;
    virtual void OnFirstTouchContact(const rn::InputActionContext& context) = 0;
};

// The wrapper around the "GameControls" asset: one field per action and an accessor with one
// property per action.
class GameControls {
public:
    // Throws rn::InputError when the asset text or one of its actions is missing.
    GameControls();
    GameControls(const GameControls&) = delete;
    GameControls& operator=(const GameControls&) = delete;
    ~GameControls();

    struct PlayeractionmapActions {
        GameControls* wrapper;
        rn::InputAction& TurnCameraRight() const { return *wrapper->m_Playeractionmap_TurnCameraRight; }
        rn::InputAction& TurnCameraLeft() const { return *wrapper->m_Playeractionmap_TurnCameraLeft; }
        rn::InputAction& ZoomCameraMouse() const { return *wrapper->m_Playeractionmap_ZoomCameraMouse; }
        rn::InputAction& ZoomCameraUp() const { return *wrapper->m_Playeractionmap_ZoomCameraUp; }
        rn::InputAction& ZoomCameraDown() const { return *wrapper->m_Playeractionmap_ZoomCameraDown; }
        rn::InputAction& Action() const { return *wrapper->m_Playeractionmap_Action; }
        rn::InputAction& RotatePlayerMouse() const { return *wrapper->m_Playeractionmap_RotatePlayerMouse; }
        rn::InputAction& RotatePlayerRight() const { return *wrapper->m_Playeractionmap_RotatePlayerRight; }
        rn::InputAction& RotatePlayerLeft() const { return *wrapper->m_Playeractionmap_RotatePlayerLeft; }
        rn::InputAction& TouchPosition() const { return *wrapper->m_Playeractionmap_TouchPosition; }
        rn::InputAction& FirstFingerPosition() const {
            return *wrapper->m_Playeractionmap_FirstFingerPosition;
        }
        rn::InputAction& SecondFingerPosition() const {
            return *wrapper->m_Playeractionmap_SecondFingerPosition;
        }
        rn::InputAction& SecondTouchContact() const { return *wrapper->m_Playeractionmap_SecondTouchContact; }
        rn::InputAction& FirstTouchContact() const { return *wrapper->m_Playeractionmap_FirstTouchContact; }

        void Enable() const { wrapper->m_Playeractionmap->Enable(); }
        void Disable() const { wrapper->m_Playeractionmap->Disable(); }
        bool enabled() const { return wrapper->m_Playeractionmap->enabled(); }

        // Hooks every method of `instance` to the started, performed and cancelled lists of its action.
        void AddCallbacks(IPlayeractionmapActions* instance) const;
        void RemoveCallbacks(IPlayeractionmapActions* instance) const;
        // Replaces every hooked instance by this one (none for nullptr).
        void SetCallbacks(IPlayeractionmapActions* instance) const;
    };
    PlayeractionmapActions Playeractionmap() { return {this}; }

    void Enable() { asset->Enable(); }
    void Disable() { asset->Disable(); }
    // Takes the actions away; the wrapper is unusable afterwards.
    void Dispose();
    bool Contains(const rn::InputAction& action) const;
    std::vector<rn::InputAction*> actions() const { return asset->actions(); }
    std::vector<rn::InputBinding> bindings() const { return asset->bindings(); }
    rn::InputAction* FindAction(std::string_view nameOrId) const { return asset->FindAction(nameOrId); }
    // Index among bindings() of the first binding with this control path, if any.
    std::optional<std::size_t> FindBinding(std::string_view path) const;

    std::unique_ptr<rn::InputActionAsset> asset;
    rn::InputActionMap* m_Playeractionmap = nullptr;
    rn::InputAction* m_Playeractionmap_TurnCameraRight = nullptr;
    rn::InputAction* m_Playeractionmap_TurnCameraLeft = nullptr;
    rn::InputAction* m_Playeractionmap_ZoomCameraMouse = nullptr;
    rn::InputAction* m_Playeractionmap_ZoomCameraUp = nullptr;
    rn::InputAction* m_Playeractionmap_ZoomCameraDown = nullptr;
    rn::InputAction* m_Playeractionmap_Action = nullptr;
    rn::InputAction* m_Playeractionmap_RotatePlayerMouse = nullptr;
    rn::InputAction* m_Playeractionmap_RotatePlayerRight = nullptr;
    rn::InputAction* m_Playeractionmap_RotatePlayerLeft = nullptr;
    rn::InputAction* m_Playeractionmap_TouchPosition = nullptr;
    rn::InputAction* m_Playeractionmap_FirstFingerPosition = nullptr;
    rn::InputAction* m_Playeractionmap_SecondFingerPosition = nullptr;
    rn::InputAction* m_Playeractionmap_SecondTouchContact = nullptr;
    rn::InputAction* m_Playeractionmap_FirstTouchContact = nullptr;

private:
    void Unhook(IPlayeractionmapActions* instance);
    // Callback ids per hooked instance, so RemoveCallbacks takes out exactly what Add put in.
    std::map<IPlayeractionmapActions*, std::vector<int>> hooks_;
};
