/*
 * Drives the generated-style input wrapper with virtual keys and mouse buttons and checks that its
 * actions and callbacks respond. The fixture resets the input system, registers it with the engine
 * and adds an InputManager, whose static GameControls the tests then read. Input is set first and
 * a frame run after it, since the results are looked at once the frame has processed the devices.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualDevices.h"
#include "game/frame/InputManager.h"

namespace {

// Counts every callback it receives, per action, as "<action> <phase>".
class CallbackCounter : public IPlayeractionmapActions {
public:
    std::vector<std::string> heard;

// Writes one override for each action and passes on the action's name as text, so the recorded
// words cannot drift from the method that received the call.
#define RN_HEAR(Name)                                         \
    void On##Name(const rn::InputActionContext& c) override { \
        Note(#Name, c);                                       \
    }
    RN_HEAR(TurnCameraRight)
    RN_HEAR(TurnCameraLeft)
    RN_HEAR(ZoomCameraMouse)
    RN_HEAR(ZoomCameraUp)
    RN_HEAR(ZoomCameraDown)
    RN_HEAR(Action)
    RN_HEAR(RotatePlayerMouse)
    RN_HEAR(RotatePlayerRight)
    RN_HEAR(RotatePlayerLeft)
    RN_HEAR(TouchPosition)
    RN_HEAR(FirstFingerPosition)
    RN_HEAR(SecondFingerPosition)
    RN_HEAR(SecondTouchContact)
    RN_HEAR(FirstTouchContact)
#undef RN_HEAR

private:
    void Note(const char* action, const rn::InputActionContext& context) {
        heard.push_back(std::string(action) + " " + std::to_string(static_cast<int>(context.phase)));
    }
};

class GameControlsWrapper : public rn::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rn::InputSystem::Get().Reset();
        rn::InputSystem::Get().SetScreenSize(800, 600);
        rn::Engine::Get().AddSystem(rn::InputSystem::Get());
        rn::GameObject::Create("Input")->AddComponent<InputManager>();
    }
    void TearDown() override {
        // The scene fixture is taken down while the input system is still registered. The static
        // controls are dropped last, so the next test does not start with this one's asset.
        EngineFixture::TearDown();
        rn::Engine::Get().RemoveSystem(rn::InputSystem::Get());
        InputManager::GameControls.reset();
    }
};

TEST_F(GameControlsWrapper, ManagerEnablesTheAssetAndSurvivesSceneLoads) {
    ASSERT_TRUE(InputManager::GameControls);
    auto map = InputManager::GameControls->Playeractionmap();
    EXPECT_TRUE(map.enabled());
    EXPECT_EQ(&map.Action(), InputManager::GameControls->FindAction("Action"));
    EXPECT_EQ(InputManager::GameControls->FindBinding("<Mouse>/scroll/y"), 8u);

    // The InputManager was made in the scene that this load replaces, so the press below is
    // noticed only if the controls outlast that scene.
    rn::SceneManager::AddScene("Next", [](rn::Scene&) {});
    rn::SceneManager::LoadScene("Next");
    RunFrames(1);
    rn::VirtualDevices::PressMouseButton("leftButton");
    RunFrames(1);
    EXPECT_TRUE(map.Action().WasPressedThisFrame());
}

TEST_F(GameControlsWrapper, CallbacksHookEveryActionAndComeOffCleanly) {
    auto map = InputManager::GameControls->Playeractionmap();
    CallbackCounter first, second;
    map.AddCallbacks(&first);
    rn::VirtualDevices::PressKey("d");
    RunFrames(1);
    // One key press gives two callbacks in different phases and the release gives one more.
    // Matching the start of the text leaves the phase number open.
    EXPECT_THAT(first.heard, ::testing::ElementsAre(::testing::StartsWith("TurnCameraRight"),
                                                    ::testing::StartsWith("TurnCameraRight")));

    map.SetCallbacks(&second);  // replaces the first
    rn::VirtualDevices::ReleaseKey("d");
    RunFrames(1);
    EXPECT_EQ(first.heard.size(), 2u);
    EXPECT_THAT(second.heard, ::testing::ElementsAre(::testing::StartsWith("TurnCameraRight")));

    map.RemoveCallbacks(&second);
    rn::VirtualDevices::PressKey("a");
    RunFrames(1);
    EXPECT_EQ(second.heard.size(), 1u);
}

TEST_F(GameControlsWrapper, DisablingTheManagerDisablesTheAsset) {
    rn::GameObject* holder = rn::GameObject::Find("Input");
    ASSERT_NE(holder, nullptr);
    // The static controls still exist after the holder is switched off, so their map can be asked
    // for its state.
    holder->SetActive(false);
    EXPECT_FALSE(InputManager::GameControls->Playeractionmap().enabled());
}

}  // namespace
