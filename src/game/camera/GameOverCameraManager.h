#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"

namespace rn {
class Camera;
}

// The camera of the end-of-level view: off until the result screen asks for it, then on for the
// rest of the level.
class GameOverCameraManager : public rn::Component {
public:
    rn::Ref<rn::Camera> cam;

    void TurnOnCamera();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
