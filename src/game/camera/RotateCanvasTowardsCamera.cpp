/*
 * Looks up the main camera once in Start, then re-aims the canvas after each frame's updates.
 */
#include "game/camera/RotateCanvasTowardsCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

void RotateCanvasTowardsCamera::Start() {
    mainCamera = rn::Camera::main();
    if (!mainCamera) {
        rn::LogError("Main camera not found!");
    }
}

void RotateCanvasTowardsCamera::LateUpdate() {
    if (rn::Camera* camera = mainCamera.Get()) {
        const rn::Transform& view = camera->transform();
        // Aims along the view and not at the camera, so canvases away from the screen's centre
        // stay parallel to the picture.
        transform().LookAt(transform().position() + view.forward(), view.up());
    }
}
