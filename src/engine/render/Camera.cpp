/*
 * Packs the component's lens settings, its object's pose and the current screen size into a
 * CameraView that does the projection maths. Each View call builds a fresh one, so moves and
 * resizes show at once.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Registry.h"
#include "engine/render/Screen.h"

namespace rn {

Camera* Camera::main() {
    for (Camera* camera : Registry<Camera>::items()) {
        if (camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry<Camera>::items();
}

int Camera::pixelWidth() const {
    return Screen::width;
}

int Camera::pixelHeight() const {
    return Screen::height;
}

CameraView Camera::View() const {
    CameraView view;
    view.position = transform().position();
    view.rotation = transform().rotation();
    view.nearClip = nearClip_;
    view.farClip = farClip_;
    view.screenSize = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    view.fieldOfView = fieldOfView_;
    if (view.aspect() < keptAspect_) {
        // Widens the vertical angle so the horizontal extent stays as at keptAspect_: 60 degrees
        // kept at 4:3 on a 1:2 screen gives 0.577 * 1.333 / 0.5 = 1.54, about 114 degrees.
        const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f) * keptAspect_ / view.aspect();
        view.fieldOfView = glm::degrees(2.0f * std::atan(halfHeight));
    }
    return view;
}

}  // namespace rn
