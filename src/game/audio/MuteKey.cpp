#include "game/audio/MuteKey.h"

#include "engine/input/InputSystem.h"
#include "game/audio/SoundManager.h"

void MuteKey::Awake() {
    key_ = rn::ControlAt("<Keyboard>/m");
}

// Polled rather than bound, since the game's action map has no mute action.
void MuteKey::Update() {
    const bool down = rn::InputSystem::Get().ControlValue(key_).x > 0.5f;
    if (down && !wasDown_) {
        SoundManager::ToggleMute();
    }
    wasDown_ = down;
}
