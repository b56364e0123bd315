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
#include "game/frame/EventSender.h"
#include "game/frame/InputManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/NinjaTemplate.h"

namespace camera_test {
namespace {

class CharacterTemplates : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        rn::GameObject::Create("InputManager")->AddComponent<InputManager>();
    }
    void TearDown() override {
        PresentationFixture::TearDown();
        InputManager::GameControls.reset();
    }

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
    ASSERT_TRUE(look && endCamera && icon && line);
    EXPECT_EQ(ninja->GetComponent<rn::Animator>()->currentState(), "Idle");
    EXPECT_EQ(look->materials()[1]->mainTexture(), FaceTextures().texture[FaceIndex::NinjaInLevel]);
    EXPECT_FALSE(endCamera->enabled());
    EXPECT_TRUE(icon->enabled());
    EXPECT_EQ(line->material().mainTexture(), EffectArt::DashLine());

    EventSender::gameOver.Raise(false, "No moves left!");
    EventSender::playerCamera.Raise();
    RunFrames(60);
    EXPECT_EQ(look->materials()[1]->mainTexture(), FaceTextures().texture[FaceIndex::NinjaLost]);
    EXPECT_EQ(ninja->GetComponent<rn::Animator>()->currentState(), "Failed");
    EXPECT_TRUE(endCamera->enabled());
}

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
    EXPECT_EQ(first, rn::Camera::main());
    EXPECT_GT(second->depth(), first->depth());
    EXPECT_EQ(first->fieldOfView(), 50.0f) << "the first level's starting view";
    EXPECT_EQ(second->fieldOfView(), first->fieldOfView());
    rn::VirtualDevices::Scroll(-100.0f);
    RunFrames(2);
    EXPECT_EQ(first->fieldOfView(), turning->maxFieldOfView);
    EXPECT_EQ(second->fieldOfView(), first->fieldOfView());
}

}  // namespace
}  // namespace camera_test
