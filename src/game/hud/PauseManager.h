#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Controls.h"

namespace rn {
class Button;
class Canvas;
}  // namespace rn

// Stops and resumes the game: scaled time and every sound stand still and the pause screen shows.
// The pause button toggles it, and so do Escape and the gamepad's start button while that button is
// shown (the training level has none).
class PauseManager : public rn::Component {
public:
    // Set with the scene.
    rn::Ref<rn::Canvas> pauseCanvase;
    rn::Ref<rn::Button> pause;

    void GameIsPaused();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PauseOn();
    void PauseOff();
    void ShowPauseCanvas(bool shown);
    bool PauseKeyWentDown();
    bool PauseButtonShown() const;

    rn::ControlId escape_ = 0;
    rn::ControlId start_ = 0;
    bool keyWasDown_ = false;
    int clickListener_ = 0;
};
