/*
 * Answers each shakeCamera event, while enabled, with a position shake tween on the camera's
 * transform, the same strength on all three axes; without a camera the event does nothing.
 */
#include "game/camera/CameraShake.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/render/Camera.h"
#include "game/frame/EventSender.h"

void CameraShake::OnEnable() {
    subscriptions_.Connect(EventSender::shakeCamera, this, &CameraShake::ShakeCamera);
}

void CameraShake::OnDisable() {
    subscriptions_.DisconnectAll();
}

void CameraShake::ShakeCamera() {
    if (rn::Camera* camera = mainCamera.Get()) {
        rn::Tweens::ShakePosition(camera->transform(), shakeDuration, glm::vec3(shakeStrength), shakeVibrato,
                                  shakeRandomness, true);
    }
}
