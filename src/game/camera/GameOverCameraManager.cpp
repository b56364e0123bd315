/*
 * Keeps the camera disabled from Awake until the playerCamera event enables it; nothing here turns
 * it off again, and an unset camera is skipped.
 */
#include "game/camera/GameOverCameraManager.h"

#include "engine/render/Camera.h"
#include "game/frame/EventSender.h"

void GameOverCameraManager::Awake() {
    if (cam) {
        cam->SetEnabled(false);
    }
}

void GameOverCameraManager::OnEnable() {
    subscriptions_.Connect(EventSender::playerCamera, this, &GameOverCameraManager::TurnOnCamera);
}

void GameOverCameraManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void GameOverCameraManager::TurnOnCamera() {
    if (cam) {
        cam->SetEnabled(true);
    }
}
