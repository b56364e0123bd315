#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualDevices.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraRotetion.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/InputManager.h"

namespace camera_test {

// The game's input actions and a camera rig: the pivot with CameraRotetion, the main camera on an
// arm behind it and the second camera riding on the main one.
class CameraRigFixture : public rn::test::GameFixture {
protected:
    static constexpr float kTurnSpeed = 90.0f;
    static constexpr float kWheelZoom = 2.0f;
    static constexpr float kPinchZoom = 12.0f;
    static constexpr float kMinField = 30.0f;
    static constexpr float kMaxField = 70.0f;
    static constexpr float kStartField = 50.0f;

    void SetUp() override {
        GameFixture::SetUp();
        rn::GameObject::Create("InputManager")->AddComponent<InputManager>();
        rig = rn::GameObject::Create("CameraRig");
        rn::GameObject* cameraObject = rn::GameObject::Create("Main Camera", &rig->transform());
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetLocalPosition({0.0f, 8.0f, -8.0f});
        first = &cameraObject->AddComponent<rn::Camera>();
        second =
            &rn::GameObject::Create("Second Camera", &cameraObject->transform())->AddComponent<rn::Camera>();
        first->SetFieldOfView(kStartField);
        second->SetFieldOfView(kStartField);
        turning = &rig->AddComponent<CameraRotetion>();
        turning->gameCamera_1 = first;
        turning->gameCamera_2 = second;
        turning->rotationSpeed = kTurnSpeed;
        turning->zoomSensitivity = kWheelZoom;
        turning->zoomSpeed = kPinchZoom;
        turning->minFieldOfView = kMinField;
        turning->maxFieldOfView = kMaxField;
        hearing.Connect(EventSender::cameraZoomRotate, &CountZoomStep);
        zoomSteps = 0;
        RunFrames(1);
    }
    void TearDown() override {
        hearing.DisconnectAll();
        GameFixture::TearDown();
        InputManager::GameControls.reset();
    }

    // For tables of cases: each case after the first starts from a fresh world.
    void StartOver() {
        TearDown();
        SetUp();
    }

    // The rig's turn about the vertical, in degrees within (-180, 180].
    float Yaw() const {
        const glm::vec3 forward = rig->transform().forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    static void CountZoomStep() { ++zoomSteps; }

    static inline int zoomSteps = 0;
    rn::GameObject* rig = nullptr;
    rn::Camera* first = nullptr;
    rn::Camera* second = nullptr;
    CameraRotetion* turning = nullptr;
    EventConnections hearing;
};

}  // namespace camera_test
