/*
 * Drives the two camera effects end to end: the shake that EventSender::shakeCamera starts, and
 * world canvases that copy the main camera's orientation. The tests build their objects, raise an
 * event or turn the camera, step frames with RunFrames and then read the transforms. CameraShake
 * works on the camera put in its mainCamera field, while the canvas component is handed none and
 * logs an error when there is no main camera.
 */
#include <gmock/gmock.h>

#include "GameFixture.h"
#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraShake.h"
#include "game/camera/RotateCanvasTowardsCamera.h"
#include "game/frame/EventSender.h"

namespace camera_test {
namespace {

using ::testing::ElementsAre;

class CameraEffects : public rn::test::GameFixture {
protected:
    rn::Camera& MakeMainCamera(const glm::vec3& position) {
        rn::GameObject* object = rn::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetLocalPosition(position);
        return object->AddComponent<rn::Camera>();
    }
};

TEST_F(CameraEffects, AShakeHasTheDefaultsAndComesBackToRest) {
    const glm::vec3 rest{0.0f, 8.0f, -8.0f};
    rn::Camera& camera = MakeMainCamera(rest);
    auto& shake = rn::GameObject::Create("CameraRig")->AddComponent<CameraShake>();
    shake.mainCamera = &camera;
    EXPECT_EQ(shake.shakeDuration, 0.3f);
    EXPECT_EQ(shake.shakeStrength, 0.5f);
    EXPECT_EQ(shake.shakeVibrato, 10);
    EXPECT_EQ(shake.shakeRandomness, 90.0f);

    EventSender::shakeCamera.Raise();
    // Few enough frames that the shake is still running, since the lower bound needs the camera
    // away from rest; the upper bound is shakeStrength plus rounding.
    RunFrames(6);
    const float away = glm::distance(camera.transform().localPosition(), rest);
    EXPECT_GT(away, 0.01f);
    EXPECT_LE(away, 0.5f + 1e-4f);
    RunFrames(6);
    EventSender::shakeCamera.Raise();  // overlapping the first
    RunFrames(30);
    // Rest is where the camera stood before the first shake. Had the second taken an already
    // displaced position as its rest, the camera would settle there instead.
    EXPECT_LT(glm::distance(camera.transform().localPosition(), rest), 1e-4f);
}

TEST_F(CameraEffects, AShakeWithoutACameraOrAfterDisablingDoesNothing) {
    auto& shake = rn::GameObject::Create("CameraRig")->AddComponent<CameraShake>();
    // Raised while mainCamera is still null; the later raise has a camera but a disabled
    // component.
    EventSender::shakeCamera.Raise();
    rn::Camera& camera = MakeMainCamera({1.0f, 2.0f, 3.0f});
    shake.mainCamera = &camera;
    shake.SetEnabled(false);
    EventSender::shakeCamera.Raise();
    RunFrames(6);
    EXPECT_EQ(camera.transform().localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(CameraEffects, AWorldCanvasTakesTheMainCamerasOrientation) {
    rn::Camera& camera = MakeMainCamera({0.0f, 10.0f, -10.0f});
    camera.transform().SetEulerAngles({40.0f, 25.0f, 0.0f});
    rn::GameObject* canvas = rn::GameObject::Create("AlertMeter");
    canvas->transform().SetPosition({3.0f, 2.0f, 1.0f});
    canvas->AddComponent<RotateCanvasTowardsCamera>();
    RunFrames(1);
    camera.transform().SetEulerAngles({55.0f, -70.0f, 0.0f});  // the rig turns on
    RunFrames(1);
    // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1 for
    // equal orientations.
    EXPECT_NEAR(std::abs(glm::dot(canvas->transform().rotation(), camera.transform().rotation())), 1.0f,
                1e-5f);
    EXPECT_EQ(canvas->transform().position(), glm::vec3(3.0f, 2.0f, 1.0f));
}

TEST_F(CameraEffects, ACanvasWithoutAMainCameraSaysSoAndKeepsItsOrientation) {
    rn::test::LogCapture errors;
    rn::GameObject* canvas = rn::GameObject::Create("AlertMeter");
    canvas->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    const glm::quat before = canvas->transform().rotation();
    canvas->AddComponent<RotateCanvasTowardsCamera>();
    RunFrames(3);
    // Exactly one line after three frames: the error must not repeat with each frame.
    EXPECT_THAT(errors.lines, ElementsAre("Main camera not found!"));
    EXPECT_EQ(canvas->transform().rotation(), before);
}

}  // namespace
}  // namespace camera_test
