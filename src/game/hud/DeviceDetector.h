#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"

namespace rn {
class Button;
}

// Decides whether the game runs on a phone and, there, adds the on-screen controls; it also shows
// either the pause button or, in the training level, the exit that leaves the training.
class DeviceDetector : public rn::Component {
public:
    // Set with the scene.
    rn::Template mobileInputCanvasTemplate;
    rn::Ref<rn::Button> exit;
    rn::Ref<rn::Button> pause;

    // The on-screen controls once made, or none.
    rn::Ref<rn::GameObject> mobileInputCanvas;

    void DetectDevice();
    void ScreenButtons();
    void HideScreenButtons(bool win, std::string reason);
    void HideScreenButtonsOnPause(bool paused);
    void CloseTrain();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    int exitListener_ = 0;
    EventConnections subscriptions_;
};
