#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TempFolder.h"
#include "app/ScenarioGame.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualDevices.h"
#include "engine/ui/Canvas.h"
#include "game/replay/ScreenTargets.h"

namespace training_test {

// The whole game, headless, from its first frame: in a numbered level with a record that has seen the
// training, or from a fresh record, which the menu sends to the training. A platform can be pretended.
class TrainingGame : public ::testing::Test {
protected:
    struct Start {
        std::optional<std::string> level = std::nullopt;  // none: a fresh record, so the training
        rn::RuntimePlatform platform = rn::RuntimePlatform::LinuxPlayer;
        bool mobileBrowser = false;
        glm::ivec2 screen{1280, 720};
    };

    // Each run in a data folder of its own, so each starts from the record it asks for.
    void Play(const Start& start) {
        game = nullptr;
        data = std::make_unique<rn::test::TempFolder>();
        rn::ScenarioGame::Setup setup{.dataFolder = data->Path(), .level = start.level};
        setup.platform = start.platform;
        setup.mobileBrowser = start.mobileBrowser;
        setup.screen = start.screen;
        if (start.level) {
            SaveObject trained;
            trained.tutorial = false;
            setup.save = trained;
        }
        game = std::make_unique<rn::ScenarioGame>(setup);
        ASSERT_TRUE(game->WaitForScene("GameScene"));
        ASSERT_TRUE(game->WaitFor("levelReady"));
    }

    void TearDown() override {
        game = nullptr;
        rn::Application::platform = rn::RuntimePlatform::LinuxPlayer;
        rn::Application::isMobileBrowser = false;
    }

    // Active, that is: shown unless its canvas is off.
    static bool Present(std::string_view name) { return rn::GameObject::Find(name) != nullptr; }
    static bool CanvasShown(std::string_view name) {
        const rn::GameObject* object = rn::GameObject::Find(name);
        return object && object->GetComponent<rn::Canvas>()->IsShown();
    }

    // A finger on the middle of an interface element for a few frames, and off again.
    void Touch(std::string_view element, int frames = 3) {
        const ScreenTarget target = InterfaceElementCentre(element);
        ASSERT_TRUE(target.point) << target.problem;
        rn::VirtualDevices::TouchDown(0, *target.point);
        game->WaitFrames(frames);
        rn::VirtualDevices::TouchUp(0);
        game->WaitFrames(1);
    }

    std::unique_ptr<rn::test::TempFolder> data;
    std::unique_ptr<rn::ScenarioGame> game;  // goes before its folder
};

}  // namespace training_test
