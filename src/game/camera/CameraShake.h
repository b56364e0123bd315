#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"

namespace rn {
class Camera;
}

// Shakes the camera briefly when a guard falls or something explodes.
class CameraShake : public rn::Component {
public:
    rn::Ref<rn::Camera> mainCamera;
    float shakeDuration = 0.3f;  // seconds
    float shakeStrength = 0.5f;  // world units
    int shakeVibrato = 10;
    float shakeRandomness = 90.0f;  // degrees

    void ShakeCamera();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
