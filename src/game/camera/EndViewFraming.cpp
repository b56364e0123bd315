/*
 * Waits in LateUpdate until the end camera is enabled, then places ninja and camera once, in a
 * flat frame built from the viewer's direction.
 */
#include "game/camera/EndViewFraming.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"

void EndViewFraming::LateUpdate() {
    rn::Camera* camera = endCamera.Get();
    rn::Camera* viewer = viewFrom.Get();
    rn::Transform* ninja = transform().parent();
    if (framed_ || !camera || !camera->enabled() || !viewer || !ninja) {
        return;
    }
    framed_ = true;
    const glm::vec3 look = viewer->transform().forward();
    const glm::vec3 along = rn::Normalize(glm::vec3(look.x, 0.0f, look.z));
    if (along == glm::vec3(0.0f)) {
        return;  // looking straight down: any side will do, so keep the one given
    }
    // The viewer's right: looking along (0, 0, 1) gives (1, 0, 0).
    const glm::vec3 across{along.z, 0.0f, -along.x};
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const glm::vec3 feet = ninja->position();
    // The ninja turns first because this camera is its child and would be swung along by a later
    // turn.
    ninja->SetRotation(rn::LookRotation(-along));
    const auto place = [&](const glm::vec3& offset) {
        return feet + across * offset.x + up * offset.y + along * offset.z;
    };
    transform().SetPosition(place(cameraOffset));
    transform().LookAt(place(lookOffset));
}
