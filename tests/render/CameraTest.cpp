/*
 * Checks the mapping between world and screen twice: on a bare CameraView filled in by hand, then
 * through a Camera component inside an engine world. The view tests run over a table of poses and
 * play the screen-to-world and world-to-screen calls against each other. The component tests get
 * their screen size from a NullRenderer living in the test body, so no window is opened. They also
 * cover which camera counts as the main one and how the field of view adapts to the screen's
 * shape.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/NullRenderer.h"

namespace rn::test {
namespace {

struct Pose {
    const char* name;
    glm::vec3 position;
    // Degrees: x tips the view down (90 looks straight down), y turns it to the right, z rolls it.
    glm::vec3 euler;
    glm::vec2 screen;
};

// The bottom-left corner test takes entry 0 by index and relies on it being unrotated, at the
// origin and 1280 by 720.
const Pose kPoses[] = {
    {"straight ahead", {0, 0, 0}, {0, 0, 0}, {1280, 720}},
    {"turned right", {3, 1, -2}, {0, 90, 0}, {1280, 720}},
    {"looking down at an angle", {0, 10, -8}, {50, 30, 0}, {800, 600}},
    {"straight down on a tall screen", {1, 12, 1}, {90, 0, 0}, {720, 1280}},
    {"rolled", {-4, 2, 5}, {10, 200, 35}, {1920, 1080}},
};

CameraView ViewOf(const Pose& pose) {
    CameraView view;
    view.position = pose.position;
    view.rotation = EulerToRotation(pose.euler);
    view.screenSize = pose.screen;
    view.fieldOfView = 55.0f;
    return view;
}

float DistanceToRay(const Ray& ray, const glm::vec3& point) {
    const glm::vec3 toPoint = point - ray.origin;
    // Removes the part of toPoint that runs along the ray and measures what is left. The direction
    // must have length 1, and points behind the origin are measured against the same endless line.
    return glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction));
}

TEST(CameraView, RayThroughScreenCentrePointsAlongForward) {
    for (const Pose& pose : kPoses) {
        const CameraView view = ViewOf(pose);
        const Ray ray = view.ScreenPointToRay(pose.screen * 0.5f);
        const glm::vec3 forward = view.rotation * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::dot(ray.direction, forward), 1.0f, 1e-5f) << pose.name;
        EXPECT_LT(DistanceToRay({view.position, forward}, ray.origin), 1e-4f) << pose.name;
        // The ray starts on the near plane, not at the camera's own position.
        EXPECT_NEAR(glm::dot(ray.origin - view.position, forward), view.nearClip, 1e-4f) << pose.name;
    }
}

TEST(CameraView, ScreenPointOfAWorldPointSendsTheRayBackThroughIt) {
    // In camera space, with z as the distance ahead, so WorldToScreenPoint must give that same z
    // back as its depth.
    const glm::vec3 offsets[] = {{0, 0, 5}, {2, 1, 7}, {-3, -2, 4}, {6, 3, 20}};
    for (const Pose& pose : kPoses) {
        const CameraView view = ViewOf(pose);
        for (const glm::vec3& offset : offsets) {
            const glm::vec3 world = view.position + view.rotation * offset;
            const glm::vec3 screen = view.WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, offset.z, 1e-4f) << pose.name;
            EXPECT_LT(DistanceToRay(view.ScreenPointToRay(glm::vec2(screen)), world), 1e-3f) << pose.name;
            // Undoing the projection needs the depth in screen.z; x and y alone fix only a ray.
            const glm::vec3 back = view.ScreenToWorldPoint(screen);
            EXPECT_LT(glm::distance(back, world), 1e-3f) << pose.name;
        }
    }
}

TEST(CameraView, ScreenOriginIsTheBottomLeftCorner) {
    const CameraView view = ViewOf(kPoses[0]);
    // One unit right and up of the view axis, so it must land beyond the screen centre at (640,
    // 360).
    const glm::vec3 upperRight = view.WorldToScreenPoint({1, 1, 5});
    EXPECT_GT(upperRight.x, 640.0f);
    EXPECT_GT(upperRight.y, 360.0f);
    const Ray lowerLeft = view.ScreenPointToRay({0, 0});
    EXPECT_LT(lowerLeft.direction.x, 0.0f);
    EXPECT_LT(lowerLeft.direction.y, 0.0f);
    // The vertical field of view spans the screen height exactly.
    const float halfAngle = glm::degrees(std::atan2(-lowerLeft.direction.y, lowerLeft.direction.z));
    // Leaving x out measures the angle in the vertical plane, so the corner gives the same 27.5
    // degrees as the middle of the bottom edge.
    EXPECT_NEAR(halfAngle, view.fieldOfView * 0.5f, 1e-3f);
}

class CameraComponent : public EngineFixture {};

TEST_F(CameraComponent, HeadlessCameraAnswersRaysWithTheNullRenderersScreen) {
    // The camera is never handed this renderer, yet reports its size.
    NullRenderer headless(400, 300);
    GameObject* object = GameObject::Create("camera");
    object->transform().SetPosition({0, 5, -5});
    object->transform().SetEulerAngles({45, 0, 0});
    Camera& camera = object->AddComponent<Camera>();
    EXPECT_EQ(camera.pixelWidth(), 400);
    EXPECT_EQ(camera.pixelHeight(), 300);
    const Ray ray = camera.ScreenPointToRay({200, 150});
    EXPECT_NEAR(glm::dot(ray.direction, object->transform().forward()), 1.0f, 1e-5f);
    // Straight down the middle at 45 degrees from (0, 5, -5) meets the ground at the origin.
    float enter = 0.0f;
    ASSERT_TRUE(Plane({0, 1, 0}, {0, 0, 0}).Raycast(ray, enter));
    EXPECT_LT(glm::length(ray.GetPoint(enter)), 1e-3f);
}

TEST_F(CameraComponent, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* untagged = GameObject::Create("helper");
    untagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* first = GameObject::Create("first");
    first->SetTag("MainCamera");
    Camera& firstCamera = first->AddComponent<Camera>();
    GameObject* second = GameObject::Create("second");
    second->SetTag("MainCamera");
    Camera& secondCamera = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &firstCamera);
    firstCamera.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &secondCamera);
    // Deactivating the object has to count like disabling the component. Only the untagged helper
    // remains in allCameras after this.
    second->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

// How far to the side the view reaches, as the tangent of its half-angle across.
float HalfWidthTangent(const CameraView& view) {
    return std::tan(glm::radians(view.fieldOfView) * 0.5f) * view.aspect();
}

TEST_F(CameraComponent, ScreensNarrowerThanTheKeptShapeKeepItsWidthAndWiderOnesTheHeight) {
    struct Case {
        const char* what;
        int width, height;
        float expectedFieldOfView;  // vertical, degrees
    };
    const Case cases[] = {
        {"the kept 4:3 itself", 1024, 768, 50.0f},
        {"a wider 16:9", 1280, 720, 50.0f},
        {"an upright phone", 720, 1280, 95.73f},
    };
    GameObject* object = GameObject::Create("camera");
    Camera& camera = object->AddComponent<Camera>();
    camera.SetFieldOfView(50.0f);
    // For the upright phone: tan(25°) = 0.4663 times 4/3 gives a half width of 0.6217. Divided by
    // the aspect 0.5625 that is 1.1053, the tangent of 47.87 degrees, hence 95.73 in full.
    camera.SetKeptAspect(4.0f / 3.0f);
    float keptWidth = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NullRenderer screen(c.width, c.height);
        const CameraView view = camera.View();
        EXPECT_NEAR(view.fieldOfView, c.expectedFieldOfView, 0.01f);
        // The first case sets the width the others are held to, so the 4:3 entry must stay first
        // in the table.
        if (keptWidth == 0.0f) {
            keptWidth = HalfWidthTangent(view);
        }
        EXPECT_GE(HalfWidthTangent(view), keptWidth - 1e-4f) << "never narrower than the kept shape";
    }
    // The widening appears only in the CameraView that View() returns.
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 50.0f) << "the set field of view stays as set";
}

}  // namespace
}  // namespace rn::test
