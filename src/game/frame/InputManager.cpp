/*
 * Creates and enables the shared input wrapper on waking, and switches its actions off when
 * disabled.
 */
#include "game/frame/InputManager.h"

#include "engine/core/GameObject.h"

void InputManager::Awake() {
    GameControls = std::make_unique<::GameControls>();
    GameControls->Enable();
    rn::DontDestroyOnLoad(&gameObject());
}

void InputManager::OnDisable() {
    if (GameControls) {
        GameControls->Disable();
    }
}
