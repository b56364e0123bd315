#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class Camera;
}

// Keeps a world-space canvas turned the way the main camera looks, so it always reads face on.
class RotateCanvasTowardsCamera : public rn::Component {
public:
    rn::Ref<rn::Camera> mainCamera;

protected:
    void Start() override;
    // After the rig has turned and shaken this frame.
    void LateUpdate() override;
};
