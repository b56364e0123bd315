#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/frame/EventConnections.h"

namespace rn {
class Camera;
struct InputActionContext;
}  // namespace rn

// On the camera rig's pivot: turns the rig about its up axis (turn keys and shoulders, or a
// one-finger drag on phones) and zooms by the field of view (mouse wheel, or a pinch), which the
// second camera always copies from the first.
class CameraRotetion : public rn::Component {
public:
    float rotationSpeed = 5.0f;  // degrees per second
    rn::Ref<rn::Camera> gameCamera_1;
    rn::Ref<rn::Camera> gameCamera_2;
    float zoomSensitivity = 1.0f;  // degrees per unit of wheel value
    float zoomSpeed = 10.0f;       // degrees per second of pinching
    float minFieldOfView = 30.0f;
    float maxFieldOfView = 70.0f;
    float currentrRotationSpeed = 0.0f;
    bool turn = false;
    rn::SequenceHandle turnSequence;

    void StartTurnCamera();
    void StopTurnCamera();
    void ZoomStart();
    // Narrows the view by `delta` degrees (widens it when negative), within the limits.
    void FieldOfView(float delta);
    // The level's starting view, taken as it is.
    void StartFieldOfView(float field);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    rn::Sequence TurnCamera();
    rn::Sequence ZoomCamera();
    void Turn(float degrees);
    void ZoomByWheel(const rn::InputActionContext& context);

    // Ids of the input handlers added, for taking exactly those out again.
    struct Listening {
        int firstTouch = 0;
        int secondTouch = 0;
        int rightStarted = 0;
        int leftStarted = 0;
        int rightCancelled = 0;
        int leftCancelled = 0;
    };
    Listening listening_;
    bool listeningToActions_ = false;
    int wheelListener_ = 0;
    rn::SequenceHandle zoomSequence_;
    EventConnections subscriptions_;
};
