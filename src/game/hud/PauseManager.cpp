#include "game/hud/PauseManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"

void PauseManager::Awake() {
    escape_ = rn::ControlAt("<Keyboard>/escape");
    start_ = rn::ControlAt("<Gamepad>/start");
    ShowPauseCanvas(false);
    rn::AudioSystem::Get().SetListenerPaused(false);
}

void PauseManager::OnEnable() {
    if (rn::Button* button = pause.Get()) {
        clickListener_ = button->onClick().AddListener([this] { GameIsPaused(); });
    }
}

// A level left while paused (its exit) takes the pause with it: the menu runs on scaled time and sound.
void PauseManager::OnDestroy() {
    if (GlobalGameBools::pause) {
        GlobalGameBools::pause = false;
        rn::AudioSystem::Get().SetListenerPaused(false);
        rn::Time::timeScale = 1.0f;
    }
}

void PauseManager::OnDisable() {
    if (rn::Button* button = pause.Get(); button && clickListener_ != 0) {
        button->onClick().RemoveListener(clickListener_);
    }
    clickListener_ = 0;
}

// Polled rather than bound: the game's action map has no pause action.
void PauseManager::Update() {
    if (!PauseKeyWentDown() || !PauseButtonShown()) {
        return;
    }
    // A level that has ended is not paused any more, though a pause may still be lifted.
    if (GlobalGameBools::gameIsOver && !GlobalGameBools::pause) {
        return;
    }
    GameIsPaused();
}

void PauseManager::GameIsPaused() {
    if (GlobalGameBools::pause) {
        PauseOff();
    } else {
        PauseOn();
    }
}

void PauseManager::PauseOn() {
    EventSender::pause.Raise(true);
    GlobalGameBools::pause = true;
    ShowPauseCanvas(true);
    rn::AudioSystem::Get().SetListenerPaused(true);
    rn::Time::timeScale = 0.0f;
}

void PauseManager::PauseOff() {
    EventSender::pause.Raise(false);
    GlobalGameBools::pause = false;
    ShowPauseCanvas(false);
    rn::AudioSystem::Get().SetListenerPaused(false);
    rn::Time::timeScale = 1.0f;
}

void PauseManager::ShowPauseCanvas(bool shown) {
    if (rn::Canvas* canvas = pauseCanvase.Get()) {
        canvas->SetEnabled(shown);
    }
}

bool PauseManager::PauseKeyWentDown() {
    const rn::InputSystem& input = rn::InputSystem::Get();
    const bool down = input.ControlValue(escape_).x > 0.5f || input.ControlValue(start_).x > 0.5f;
    const bool wentDown = down && !keyWasDown_;
    keyWasDown_ = down;
    return wentDown;
}

bool PauseManager::PauseButtonShown() const {
    const rn::Button* button = pause.Get();
    return button && button->gameObject().activeInHierarchy();
}
