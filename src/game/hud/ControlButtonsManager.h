#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class Button;
}

// The buttons of the result screen: each click is passed on as a command for the HUD to carry out.
class ControlButtonsManager : public rn::Component {
public:
    // Set with the scene; all but `menu` and `restart` may be left unset.
    rn::Ref<rn::Button> next;
    rn::Ref<rn::Button> menu;
    rn::Ref<rn::Button> exit;
    rn::Ref<rn::Button> restart;
    rn::Ref<rn::Button> pauseRestart;  // the pause screen's: plays the level again as `restart` does
    rn::Ref<rn::Button> doubleReward;

    void GoToMenu();
    void RestartGame();
    void LoadNextLevel();
    void RequestDoubleReward();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Wiring {
        rn::Ref<rn::Button> button;
        int listener;
    };
    void Wire(const rn::Ref<rn::Button>& button, void (ControlButtonsManager::*handler)());

    std::vector<Wiring> wired_;
};
