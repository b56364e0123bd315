/*
 * Builds the ninja, guards and the game scene from their real templates and checks that the parts
 * are wired together. The tests instantiate a template, run a frame so its components can start,
 * then raise events or call a defeat and run on until the animation and turning have settled.
 * Results are read from child parts found by name, from the textures on their materials and from
 * the animator's state. The scene test does the same for the camera rig that the scene builder
 * makes.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "engine/anim/Animator.h"
#include "engine/input/VirtualDevices.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraRotetion.h"
#include "game/camera/CameraShake.h"
#include "game/camera/GameOverCameraManager.h"
#include "game/content/EffectArt.h"
#include "game/content/Faces.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/EventSender.h"
#include "game/frame/InputManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GuardTemplate.h"
#include "game/scenes/NinjaTemplate.h"

namespace camera_test {
namespace {

// Gives the characters an input manager and a tagged main camera, placed before any template is
// instantiated. The camera stands at z -10, so the player's side of the world is toward -z.
class CharacterTemplates : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        rn::GameObject::Create("InputManager")->AddComponent<InputManager>();
        rn::GameObject* view = rn::GameObject::Create("Main Camera");
        view->SetTag("MainCamera");
        view->transform().SetPosition({0.0f, 12.0f, -10.0f});
        view->transform().LookAt(glm::vec3(0.0f));
        view->AddComponent<rn::Camera>();
    }
    void TearDown() override {
        PresentationFixture::TearDown();
        // GameControls is static and outlives the world, so it is dropped after the objects are
        // gone and the next test starts with new controls.
        InputManager::GameControls.reset();
    }

    // Looks a part up by name and records a failure naming it if it is absent. Nested parts take
    // one call per level, as with Icon under UnseenIcon.
    static rn::Transform& Part(rn::GameObject& root, const char* name) {
        rn::Transform* part = root.transform().Find(name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
};

TEST_F(CharacterTemplates, TheNinjaComesDressedForTheLevel) {
    rn::GameObject* ninja = rn::Instantiate(NinjaTemplate());
    RunFrames(1);
    auto* look = Part(*ninja, "Body").gameObject().GetComponent<rn::SkinnedMeshRenderer>();
    auto* endCamera = Part(*ninja, "GameOverCamera").gameObject().GetComponent<rn::Camera>();
    auto* icon = Part(Part(*ninja, "UnseenIcon").gameObject(), "Icon").gameObject().GetComponent<rn::Image>();
    auto* line = Part(*ninja, "AimLine").gameObject().GetComponent<rn::LineRenderer>();
    // The components are checked together here, since the lines below use them without further
    // tests.
    ASSERT_TRUE(look && endCamera && icon && line);
    EXPECT_EQ(ninja->GetComponent<rn::Animator>()->currentState(), "Idle");
    // Material 0 is the body and material 1 the face, so an expression changes by swapping the
    // texture on material 1.
    EXPECT_EQ(look->materials()[1]->mainTexture(), FaceTextures().texture[FaceIndex::NinjaInLevel]);
    EXPECT_FALSE(endCamera->enabled());
    EXPECT_TRUE(icon->enabled());
    EXPECT_EQ(line->material().mainTexture(), EffectArt::DashLine());

    // A lost game followed by the switch to the player's camera. The checks below read the settled
    // pose, and 60 frames leave time for the turn and the animation to get there.
    EventSender::gameOver.Raise(false, "No moves left!");
    EventSender::playerCamera.Raise();
    RunFrames(60);
    EXPECT_EQ(look->materials()[1]->mainTexture(), FaceTextures().texture[FaceIndex::NinjaLost]);
    EXPECT_EQ(ninja->GetComponent<rn::Animator>()->currentState(), "Failed");
    EXPECT_TRUE(endCamera->enabled());
    const glm::vec3 toCamera = endCamera->transform().position() - ninja->transform().position();
    // A positive dot product puts the camera in the half of space the ninja faces, whatever its
    // distance.
    EXPECT_GT(glm::dot(ninja->transform().forward(), toCamera), 0.0f) << "the end view sees the face";
    // A z of -0.99 allows about 8 degrees either side of straight toward -z.
    EXPECT_LT(ninja->transform().forward().z, -0.99f) << "turned to the player's side";
}

// Two guards meet two ends: Knife with 0 leaves the body whole and lying down, Attack with 5
// replaces it with a BrokenGuard object made of separate pieces.
TEST_F(CharacterTemplates, AGuardWearsItsFaceFallsToAKunaiAndBreaksIntoDefeatedPieces) {
    rn::GameObject* guard = rn::Instantiate([] { return MakeGuard(GuardSetup{}); });
    RunFrames(1);
    auto* look = Part(*guard, "Body").gameObject().GetComponent<rn::SkinnedMeshRenderer>();
    auto* animator = guard->GetComponent<rn::Animator>();
    ASSERT_TRUE(look && animator);
    EXPECT_EQ(look->materials()[1]->mainTexture(), FaceTextures().texture[FaceIndex::GuardAlive]);
    EXPECT_EQ(animator->currentState(), "Idle");

    guard->GetComponent<EnemyController>()->EnemyDefeat({0.0f, 0.0f, 1.0f}, 0.0f, AbilityTipe::Knife);
    RunFrames(60);
    EXPECT_EQ(animator->currentState(), "Die");
    // A standing body has an up.y of 1; below 0.05 its axis is within about 3 degrees of level or
    // tips under it.
    EXPECT_LT(Part(*guard, "Body").up().y, 0.05f) << "lying on the ground";
    EXPECT_EQ(look->materials()[1]->mainTexture(), FaceTextures().texture[FaceIndex::GuardAlive])
        << "the guard's own face stays; only broken bodies change theirs";

    // A new guard, as the first is already defeated.
    rn::GameObject* struck = rn::Instantiate([] { return MakeGuard(GuardSetup{}); });
    RunFrames(1);
    struck->GetComponent<EnemyController>()->EnemyDefeat({0.0f, 0.0f, 1.0f}, 5.0f, AbilityTipe::Attack);
    RunFrames(1);
    rn::GameObject* broken = rn::GameObject::Find("BrokenGuard");
    ASSERT_NE(broken, nullptr);
    const auto pieces = broken->GetComponentsInChildren<rn::MeshRenderer>();
    // An empty list would let the loop below pass without checking a single face.
    ASSERT_FALSE(pieces.empty());
    for (rn::MeshRenderer* piece : pieces) {
        EXPECT_EQ(piece->materials()[1]->mainTexture(), FaceTextures().texture[FaceIndex::GuardDefeated]);
    }
}

// A patrol's walk lies on the ground where it runs, backwards from where the guard faces; an idle
// guard has none.
TEST_F(CharacterTemplates, APatrolsWalkIsDrawnOnTheGroundAndStaysWhereItRuns) {
    GuardSetup patrol;
    patrol.position = {2.0f, 0.0f, 1.0f};
    // With the guard at x 2 facing +x, a patrol of 5 runs backwards to 2 - 5 = -3 and leaves z at
    // 1.
    patrol.rotation = 90.0f;  // facing +x
    patrol.behaviour = 1;
    patrol.patrolDistance = 5.0f;
    // The setup is captured by value, so the factory holds its own copy.
    rn::GameObject* walker = rn::Instantiate([patrol] { return MakeGuard(patrol); });
    rn::GameObject* idler = rn::Instantiate([] { return MakeGuard(GuardSetup{}); });
    RunFrames(1);
    const auto* path = walker->GetComponentInChildren<rn::LineRenderer>();
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->positionCount(), 2);
    EXPECT_NEAR(path->GetPosition(0).x, 2.0f, 1e-4f);
    EXPECT_NEAR(path->GetPosition(1).x, -3.0f, 1e-4f);
    EXPECT_NEAR(path->GetPosition(1).z, 1.0f, 1e-4f);
    EXPECT_LT(path->GetPosition(1).y, 0.1f) << "on the ground";
    EXPECT_LT(path->startColor().w, 0.5f) << "faint";
    // The idle guard keeps the default setup, which shows that the line comes from the patrol
    // settings and not from the template in general.
    EXPECT_EQ(idler->GetComponentInChildren<rn::LineRenderer>(), nullptr);
    RunFrames(120);
    // The line sits on a child of the walker, so its points could easily be carried along; after
    // 120 frames of patrol the far end must still read -3.
    EXPECT_NEAR(path->GetPosition(1).x, -3.0f, 1e-4f) << "the guard walks along it, not it with the guard";
}

// Places no camera of its own, unlike the fixture above, because the scene under test brings its
// cameras with it.
class GameSceneRig : public rn::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        rn::GameObject::Create("InputManager")->AddComponent<InputManager>();
    }
    void TearDown() override {
        GameFixture::TearDown();
        InputManager::GameControls.reset();
    }
};

TEST_F(GameSceneRig, TurnsZoomsAndKeepsBothCamerasAtTheLevelsView) {
    // The scene is registered under its name first, as LoadScene finds it by that name; the rig is
    // looked up only after two frames have run.
    rn::SceneManager::AddScene("GameScene", BuildGameScene);
    rn::SceneManager::LoadScene("GameScene");
    RunFrames(2);
    rn::GameObject* rig = rn::GameObject::Find("CameraRig");
    ASSERT_NE(rig, nullptr);
    auto* turning = rig->GetComponent<CameraRotetion>();
    ASSERT_NE(turning, nullptr);
    EXPECT_NE(rig->GetComponent<CameraShake>(), nullptr);
    rn::Camera* first = turning->gameCamera_1.Get();
    rn::Camera* second = turning->gameCamera_2.Get();
    ASSERT_TRUE(first && second);
    // The rig's first camera has to be the one the engine treats as main, not merely a camera of
    // the same kind.
    EXPECT_EQ(first, rn::Camera::main());
    EXPECT_GT(second->depth(), first->depth());
    EXPECT_EQ(first->fieldOfView(), 50.0f) << "the first level's starting view";
    EXPECT_EQ(second->fieldOfView(), first->fieldOfView());
    // A scroll far larger than the zoom range. Scrolling down widens the view from 50, and it must
    // stop exactly at the rig's own maximum.
    rn::VirtualDevices::Scroll(-100.0f);
    RunFrames(2);
    EXPECT_EQ(first->fieldOfView(), turning->maxFieldOfView);
    // Both cameras have to zoom together, or what they draw would no longer line up.
    EXPECT_EQ(second->fieldOfView(), first->fieldOfView());
}

}  // namespace
}  // namespace camera_test
