/*
 * Turns button clicks into buttonTipe events. OnEnable attaches the handlers through Wire, which
 * notes each button with its listener number, and OnDisable removes exactly those, so enabling
 * again does not make one click raise its command twice.
 */
#include "game/hud/ControlButtonsManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"

void ControlButtonsManager::Awake() {
    // Offers paid with an advertisement stay hidden while the game is in test.
    if (rn::Button* button = doubleReward.Get()) {
        button->gameObject().SetActive(!GlobalGameBools::gameInTest);
    }
}

void ControlButtonsManager::OnEnable() {
    Wire(menu, &ControlButtonsManager::GoToMenu);
    Wire(doubleReward, &ControlButtonsManager::RequestDoubleReward);
    Wire(next, &ControlButtonsManager::LoadNextLevel);
    if (GlobalGameBools::trainLevel) {
        // The training level is not played again, and is left through its own exit.
        for (const rn::Ref<rn::Button>& again : {restart, pauseRestart}) {
            if (rn::Button* button = again.Get()) {
                button->gameObject().SetActive(false);
            }
        }
        // Leaves before exit is wired too, so in training this class gives that button no menu
        // command.
        return;
    }
    Wire(restart, &ControlButtonsManager::RestartGame);
    Wire(pauseRestart, &ControlButtonsManager::RestartGame);
    Wire(exit, &ControlButtonsManager::GoToMenu);
}

void ControlButtonsManager::OnDisable() {
    for (const Wiring& wiring : wired_) {
        // A button may be gone by now, in which case there is no listener left to remove.
        if (rn::Button* button = wiring.button.Get()) {
            button->onClick().RemoveListener(wiring.listener);
        }
    }
    wired_.clear();
}

// Skips a button left unset. The listener captures this, so it must be removed before the
// component goes away.
void ControlButtonsManager::Wire(const rn::Ref<rn::Button>& button,
                                 void (ControlButtonsManager::*handler)()) {
    if (rn::Button* target = button.Get()) {
        wired_.push_back({button, target->onClick().AddListener([this, handler] { (this->*handler)(); })});
    }
}

void ControlButtonsManager::GoToMenu() {
    EventSender::buttonTipe.Raise(UIButtonTipe::Menu);
}

void ControlButtonsManager::RestartGame() {
    EventSender::buttonTipe.Raise(UIButtonTipe::Restart);
}

void ControlButtonsManager::LoadNextLevel() {
    EventSender::buttonTipe.Raise(UIButtonTipe::Next);
}

// Nothing in this class makes the button interactable again, so one click sends one request.
void ControlButtonsManager::RequestDoubleReward() {
    EventSender::buttonTipe.Raise(UIButtonTipe::DobleReward);
    if (rn::Button* button = doubleReward.Get()) {
        button->SetInteractable(false);
    }
}
