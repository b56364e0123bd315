/*
 * Turns pointer movement into a chosen spot and the "Action" press into a ninja standing there. A
 * pointer move classifies the spot and leaves the result in pointerPos, canInst and ray, which the
 * press polled in Update then uses. Placing the ninja destroys the marker, and without a marker
 * pointer moves are ignored. The awardIssuing handler hides the ninja and makes a new marker, so
 * the next press moves the same ninja instead of making a second one.
 */
#include "game/player/PlayerInstaller.h"

#include "engine/core/Log.h"
#include "engine/input/InputAction.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/enemies/PlayerDetector.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/InputManager.h"

void PlayerInstaller::Awake() {
    InstantiatePointer();
}

void PlayerInstaller::OnEnable() {
    subscriptions_.Connect(EventSender::awardIssuing, this, &PlayerInstaller::ReInstantiatePlayer);
    if (InputManager::GameControls) {
        // The lambda holds a bare this, so the returned id is kept for OnDisable to take the
        // handler off again.
        touchPositionHandler_ = InputManager::GameControls->Playeractionmap().TouchPosition().performed.Add(
            [this](const rn::InputActionContext& context) { FollowPointer(context); });
    }
}

void PlayerInstaller::OnDisable() {
    subscriptions_.DisconnectAll();
    // Zero means no handler was added, which is the case when the controls did not exist at
    // OnEnable.
    if (InputManager::GameControls && touchPositionHandler_ != 0) {
        InputManager::GameControls->Playeractionmap().TouchPosition().performed.Remove(touchPositionHandler_);
    }
    touchPositionHandler_ = 0;
}

void PlayerInstaller::Update() {
    if (InputManager::GameControls &&
        InputManager::GameControls->Playeractionmap().Action().WasPressedThisFrame()) {
        InstantiatePlayer();
    }
}

void PlayerInstaller::InstantiatePointer() {
    if (rn::GameObject* old = pointer.Get()) {
        rn::Destroy(old);
        pointer.Reset();
    }
    // The cached renderer belongs to the old marker; once emptied, it is looked up again on the
    // next pointer move.
    mesh.Reset();
    pointerPos = transform().position();
    if (pointerTemplate) {
        pointer = rn::Instantiate(pointerTemplate, pointerPos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

bool PlayerInstaller::PointerOverInterface(glm::vec2 screenPoint) {
    const rn::EventSystem* events = rn::EventSystem::current();
    return events && !events->RaycastAll(screenPoint).empty();
}

void PlayerInstaller::FollowPointer(const rn::InputActionContext& context) {
    rn::GameObject* marker = pointer.Get();
    // Returning before SetPointer keeps the last spot and its verdict while the game is paused or
    // the pointer is over the interface.
    if (GlobalGameBools::pause || !marker || PointerOverInterface(context.ReadValue<glm::vec2>())) {
        return;
    }
    SetPointer();
    marker->transform().SetPosition(pointerPos);
    if (!mesh) {
        mesh = marker->GetComponentInChildren<rn::MeshRenderer>();
    }
    if (rn::MeshRenderer* renderer = mesh.Get()) {
        const glm::vec4& tint = canInst ? kYellow : kRed;
        renderer->material().SetColor(tint);
        renderer->material().SetColor("_EmissionColor", tint);
    }
}

void PlayerInstaller::SetPointer() {
    rn::Camera* camera = gameCamera.Get();
    if (!camera || !InputManager::GameControls) {
        return;
    }
    const auto screenPoint =
        InputManager::GameControls->Playeractionmap().TouchPosition().ReadValue<glm::vec2>();
    ray = camera->ScreenPointToRay(screenPoint);

    // When the ray misses the ground, pointerPos and canInst keep their previous values. In the
    // training level bare ground never allows a placement; only the trainLayer cast below can.
    if (rn::Physics::Raycast(ray, hit, kRayLength, groundLayer)) {
        pointerPos = hit.point;
        canInst = !GlobalGameBools::trainLevel;
    }

    // Runs after the ground cast so that a blocker overrides its verdict. pointerPos is left
    // alone, so the marker stays on the ground and only turns red.
    if (rn::Physics::Raycast(ray, hit, kRayLength, blockedLayer)) {
        warningTipe =
            hit.collider->GetComponent<PlayerDetector>() ? WarningTipe::Enemy : WarningTipe::Obstacle;
        canInst = false;
    } else if (warningTipe != WarningTipe::Ground) {
        // Raised only on the change to clear ground, not on each move. warningTipe starts as
        // Enemy, so the first clear spot raises it too.
        warningTipe = WarningTipe::Ground;
        EventSender::showWarningMassage.Raise(std::nullopt);
    }

    // A training spot wins over anything else the ray met.
    if (GlobalGameBools::trainLevel && rn::Physics::Raycast(ray, hit, kRayLength, trainLayer) &&
        !GlobalGameBools::uiActive) {
        canInst = true;
    }
}

void PlayerInstaller::InstantiatePlayer() {
    const rn::GameObject* existing = player.Get();
    // An active ninja blocks the press, so there is at most one on the field; an inactive one does
    // not.
    if (GlobalGameBools::uiActive || !canInst || GlobalGameBools::pause ||
        (existing && existing->activeSelf())) {
        return;
    }
    const glm::vec3 dropPoint = pointerPos + glm::vec3(0.0f, kDropHeight, 0.0f);
    if (GlobalGameBools::reInstantiatePlayer && existing) {
        player->transform().SetPosition(dropPoint);
        player->SetActive(true);
    } else {
        if (!playerTemplate) {
            rn::LogError("PlayerInstaller: no ninja template to place");
            return;
        }
        player = rn::Instantiate(playerTemplate, dropPoint, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Casts the ray left by the last SetPointer again to find the ground piece, and turns the
        // ninja toward that piece's origin. The target takes the drop height, so the look is
        // level: a spot at y 0 gives both points y 2, and the ninja does not tilt.
        if (rn::Physics::Raycast(ray, hit, kRayLength, groundLayer)) {
            const glm::vec3 piece = hit.collider->transform().position();
            player->transform().LookAt({piece.x, dropPoint.y, piece.z});
        }
    }
    EventSender::playerInstalled.Raise();
    EventSender::receiveUISound.Raise(SoundTipe::SmokeBombSound);
    if (rn::GameObject* marker = pointer.Get()) {
        rn::Destroy(marker);
    }
    pointer.Reset();
}

void PlayerInstaller::ReInstantiatePlayer(AdRewardTipe reward) {
    if (reward != AdRewardTipe::ResetPlayerPosition) {
        return;
    }
    GlobalGameBools::reInstantiatePlayer = true;
    InstantiatePointer();
    if (rn::GameObject* ninja = player.Get()) {
        // Deactivated rather than destroyed, because InstantiatePlayer needs the object to exist
        // but be inactive in order to move it.
        ninja->SetActive(false);
    }
    EventSender::reInstantiatePlayer.Raise();
}

void PlayerInstaller::RequestNewPlayerPosition() {
    // Only asks; the ninja stays where it is until awardIssuing brings this same reward back.
    EventSender::showAd.Raise(AdRewardTipe::ResetPlayerPosition);
}
