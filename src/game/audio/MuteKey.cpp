#include "game/audio/MuteKey.h"

#include "engine/input/InputSystem.h"
#include "game/audio/SoundManager.h"

void MuteKey::Awake() {
    key_ = rn::ControlAt("<Keyboard>/m");
}

// Polled rather than bound, since the game's action map has no mute action. Asked whether it went
// down, not whether it is down: a quick press on a slow frame is up again before the frame reads it.
void MuteKey::Update() {
    if (rn::InputSystem::Get().PressedThisFrame(key_)) {
        SoundManager::ToggleMute();
    }
}
