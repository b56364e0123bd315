/*
 * Keeps the end camera off from Awake until the playerCamera event turns it on.
 */
#include "game/camera/GameOverCameraManager.h"

#include "engine/render/Camera.h"
#include "game/frame/EventSender.h"

void GameOverCameraManager::Awake() {
    if (cam) {
        // Done in Awake and not in OnEnable, so re-enabling this component later leaves a running
        // end view on.
        cam->SetEnabled(false);
    }
}

void GameOverCameraManager::OnEnable() {
    EventSender::playerCamera.Add(this, &GameOverCameraManager::TurnOnCamera);
}

void GameOverCameraManager::OnDisable() {
    EventSender::playerCamera.Remove(this, &GameOverCameraManager::TurnOnCamera);
}

void GameOverCameraManager::TurnOnCamera() {
    if (cam) {
        cam->SetEnabled(true);
    }
}
