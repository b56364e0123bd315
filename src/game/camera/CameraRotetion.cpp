/*
 * Turns input into camera motion: press handlers start coroutines that work frame by frame, while
 * each wheel step changes the view at once. Pinch and wheel both go through FieldOfView, which
 * holds the limits; a level's starting view bypasses it. The press handlers live from OnEnable to
 * OnDisable and the wheel's from Start to OnDestroy, and the ids that Add returned are kept for
 * their removal. At most one turn and one pinch run at a time, since starting one stops its
 * predecessor.
 */
#include "game/camera/CameraRotetion.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputAction.h"
#include "engine/render/Camera.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/InputManager.h"

namespace {

// The actions, or nothing (with a line on the log) when no InputManager has made them.
GameControls* Controls() {
    if (!InputManager::GameControls) {
        rn::LogError("CameraRotetion: no input actions (InputManager missing), the camera stays put");
    }
    return InputManager::GameControls.get();
}

}  // namespace

void CameraRotetion::OnEnable() {
    subscriptions_.Connect(EventSender::fieldOfView, this, &CameraRotetion::StartFieldOfView);
    // The event above stays connected even without controls, so the starting view still arrives;
    // only the input handlers are left out.
    GameControls* controls = Controls();
    if (!controls) {
        return;
    }
    const auto actions = controls->Playeractionmap();
    auto turnStart = [this](const rn::InputActionContext&) { StartTurnCamera(); };
    auto turnStop = [this](const rn::InputActionContext&) { StopTurnCamera(); };
    listening_.firstTouch = actions.FirstTouchContact().started.Add(turnStart);
    listening_.secondTouch =
        actions.SecondTouchContact().started.Add([this](const rn::InputActionContext&) { ZoomStart(); });
    listening_.rightStarted = actions.TurnCameraRight().started.Add(turnStart);
    listening_.leftStarted = actions.TurnCameraLeft().started.Add(turnStart);
    listening_.rightCancelled = actions.TurnCameraRight().cancelled.Add(turnStop);
    listening_.leftCancelled = actions.TurnCameraLeft().cancelled.Add(turnStop);
    listeningToActions_ = true;
}

void CameraRotetion::OnDisable() {
    subscriptions_.DisconnectAll();
    // The flag stays false when OnEnable found no controls, as there are then no ids to remove;
    // the second test covers controls that went first.
    if (!listeningToActions_ || !InputManager::GameControls) {
        return;
    }
    const auto actions = InputManager::GameControls->Playeractionmap();
    actions.FirstTouchContact().started.Remove(listening_.firstTouch);
    actions.SecondTouchContact().started.Remove(listening_.secondTouch);
    actions.TurnCameraRight().started.Remove(listening_.rightStarted);
    actions.TurnCameraLeft().started.Remove(listening_.leftStarted);
    actions.TurnCameraRight().cancelled.Remove(listening_.rightCancelled);
    actions.TurnCameraLeft().cancelled.Remove(listening_.leftCancelled);
    listeningToActions_ = false;
}

void CameraRotetion::Start() {
    if (InputManager::GameControls) {
        wheelListener_ = InputManager::GameControls->Playeractionmap().ZoomCameraMouse().performed.Add(
            [this](const rn::InputActionContext& context) { ZoomByWheel(context); });
    }
}

void CameraRotetion::OnDestroy() {
    // Zero means Start added no handler. The lambda captures this, so it has to go before the
    // component does.
    if (wheelListener_ != 0 && InputManager::GameControls) {
        InputManager::GameControls->Playeractionmap().ZoomCameraMouse().performed.Remove(wheelListener_);
    }
}

void CameraRotetion::ZoomByWheel(const rn::InputActionContext& context) {
    FieldOfView(context.ReadValue<float>() * zoomSensitivity);
}

void CameraRotetion::StartTurnCamera() {
    // Pressing left while right is held gets here with a turn still running; two coroutines would
    // each call Turn every frame and double the speed.
    if (turnSequence.valid()) {
        StopSequence(turnSequence);
    }
    turn = true;
    turnSequence = StartSequence(TurnCamera());
}

void CameraRotetion::StopTurnCamera() {
    turn = false;
    StopSequence(turnSequence);
    turnSequence = {};
}

rn::Sequence CameraRotetion::TurnCamera() {
    // Waiting before the check below also catches a ninja action that begins up to a tenth of a
    // second after this press.
    co_await rn::Wait(0.1f);
    const auto actions = InputManager::GameControls->Playeractionmap();
    // A press that turns or moves the ninja is not meant for the camera.
    if (actions.RotatePlayerRight().IsInProgress() || actions.RotatePlayerLeft().IsInProgress() ||
        actions.Action().IsInProgress()) {
        co_return;
    }
    float previousFingerX = 0.0f;
    currentrRotationSpeed = rotationSpeed;
    // An opened UI ends the coroutine rather than pausing it, so turning resumes only with a new
    // press.
    while (turn && !GlobalGameBools::uiActive) {
        // Scaled by the frame's length to keep the speed the same at any frame rate: 5 degrees per
        // second over a 0.02 s frame gives 0.1 degrees.
        const float step = currentrRotationSpeed * rn::Time::deltaTime;
        if (GlobalGameBools::isMobilePlatform) {
            if (actions.SecondTouchContact().IsInProgress()) {
                co_return;  // a pinch takes over
            }
            // Only the direction the finger moves counts, not how far.
            const float fingerX = actions.FirstFingerPosition().ReadValue<glm::vec2>().x;
            if (fingerX > previousFingerX) {
                Turn(-step);
            } else if (fingerX < previousFingerX) {
                Turn(step);
            }
            previousFingerX = fingerX;
        } else if (actions.TurnCameraRight().IsInProgress()) {
            Turn(-step);
        } else if (actions.TurnCameraLeft().IsInProgress()) {
            Turn(step);
        }
        co_await rn::NextFrame();
    }
}

void CameraRotetion::Turn(float degrees) {
    transform().Rotate({0.0f, degrees, 0.0f}, rn::Space::Self);
    // The training's camera prompt asks to turn the camera as much as to zoom it.
    if (GlobalGameBools::trainLevel) {
        EventSender::cameraZoomRotate.Raise();
    }
}

void CameraRotetion::ZoomStart() {
    // A second finger lifted and put down again between two frames would otherwise leave two
    // pinches zooming at once.
    StopSequence(zoomSequence_);
    zoomSequence_ = StartSequence(ZoomCamera());
}

rn::Sequence CameraRotetion::ZoomCamera() {
    const auto actions = InputManager::GameControls->Playeractionmap();
    float previousDistance = 0.0f;
    // The loop ends by itself once the second finger lifts, which is why no cancelled handler is
    // added for it.
    while (actions.SecondTouchContact().IsInProgress()) {
        const float distance = glm::distance(actions.FirstFingerPosition().ReadValue<glm::vec2>(),
                                             actions.SecondFingerPosition().ReadValue<glm::vec2>());
        if (previousDistance < distance) {
            FieldOfView(zoomSpeed * rn::Time::deltaTime);  // spreading narrows the view
        } else if (previousDistance > distance) {
            FieldOfView(-zoomSpeed * rn::Time::deltaTime);
        }
        previousDistance = distance;
        co_await rn::NextFrame();
    }
}

void CameraRotetion::FieldOfView(float delta) {
    rn::Camera* first = gameCamera_1.Get();
    if (!first) {
        return;
    }
    // The delta is subtracted, so a positive one narrows: 60 with a delta of 2 gives 58, while 31
    // with the same delta would give 29 and is held at 30. The second camera then copies the
    // clamped result.
    first->SetFieldOfView(std::clamp(first->fieldOfView() - delta, minFieldOfView, maxFieldOfView));
    if (rn::Camera* second = gameCamera_2.Get()) {
        second->SetFieldOfView(first->fieldOfView());
    }
    if (GlobalGameBools::trainLevel) {
        EventSender::cameraZoomRotate.Raise();
    }
}

// Skips the limits, so a value outside them lasts until the next zoom: a start of 80 with a delta
// of 1 gives 79, which FieldOfView clamps to 70.
void CameraRotetion::StartFieldOfView(float field) {
    rn::Camera* first = gameCamera_1.Get();
    if (!first) {
        return;
    }
    first->SetFieldOfView(field);
    if (rn::Camera* second = gameCamera_2.Get()) {
        second->SetFieldOfView(field);
    }
}
