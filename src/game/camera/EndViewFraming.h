#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class Camera;
}

// On the end-of-level camera, a child of the ninja: the first frame that camera is on, it turns
// the ninja towards the side the player was looking from and takes its view from there, above the
// walls, so the ninja's face shows whichever way the ninja stood.
class EndViewFraming : public rn::Component {
public:
    rn::Ref<rn::Camera> endCamera;
    rn::Ref<rn::Camera> viewFrom;  // the game camera whose side the view is taken from
    // From the ninja's feet, across (x, to the viewer's right), up (y) and along the viewer's
    // horizontal view (z, negative towards the viewer).
    glm::vec3 cameraOffset{0.0f, 2.5f, -4.5f};
    glm::vec3 lookOffset{0.0f, 1.0f, 0.0f};

protected:
    void LateUpdate() override;

private:
    bool framed_ = false;
};
