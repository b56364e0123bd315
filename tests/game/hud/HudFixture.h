#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/Analytics.h"
#include "game/hud/ControlButtonsManager.h"
#include "game/hud/RecordingAnalytics.h"
#include "game/hud/UIUpdateManager.h"
#include "game/save/SaveController.h"
#include "game/scenes/GameHud.h"

namespace hud_test {

// What the HUD said to the rest of the game, in order.
struct Heard {
    struct Ending {
        bool win;
        std::string reason;
        bool operator==(const Ending&) const = default;
    };
    std::vector<Ending> endings;
    std::vector<SoundTipe> sounds;
    std::vector<AdRewardTipe> ads;
    std::vector<SaveObject> saved;  // the live record at each saveData
    int records = 0;                // receivData raises
    int gameOverCameras = 0;

    void GameOver(bool win, std::string reason) { endings.push_back({win, std::move(reason)}); }
    void Sound(SoundTipe sound) { sounds.push_back(sound); }
    void Ad(AdRewardTipe kind) { ads.push_back(kind); }
    void Save() { saved.push_back(SaveController::saveObject); }
    void Record(SaveObject) { ++records; }
    void Camera() { ++gameOverCameras; }

    EventConnections Listen() {
        EventConnections hearing;
        hearing.Connect(EventSender::gameOver, this, &Heard::GameOver);
        hearing.Connect(EventSender::receiveUISound, this, &Heard::Sound);
        hearing.Connect(EventSender::showAd, this, &Heard::Ad);
        hearing.Connect(EventSender::saveData, this, &Heard::Save);
        hearing.Connect(EventSender::receivData, this, &Heard::Record);
        hearing.Connect(EventSender::playerCamera, this, &Heard::Camera);
        return hearing;
    }
};

// "GameScene" with the flags, a camera and the in-game interface, played the way the ninja and the
// guards would: by raising their events.
class HudFixture : public rn::test::EngineFixture {
protected:
    static constexpr int kLevelCount = 5;

    void SetUp() override {
        EngineFixture::SetUp();
        GlobalGameBools::SetUpBools();
        GlobalGameBools::trainLevel = false;
        GlobalGameBools::scrollIsFound = false;
        rn::Application::platform = rn::RuntimePlatform::LinuxPlayer;
        rn::Screen::width = 1920;
        rn::Screen::height = 1080;
        record().tutorial = false;
        heard = Heard{};
        analytics = std::make_shared<RecordingAnalytics>();
        Analytics::SetSink(analytics);
        rn::SceneManager::AddScene("MenuScene", [](rn::Scene&) {});
        rn::SceneManager::AddScene("GameScene", [this](rn::Scene&) {
            rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
            rn::GameObject* cameraObject = rn::GameObject::Create("Main Camera");
            cameraObject->SetTag("MainCamera");
            gameCam = &cameraObject->AddComponent<rn::Camera>();
            built = BuildGameHud(gameCam, kLevelCount);
            BuildMoreInterface();
        });
        hearing = heard.Listen();
    }

    void TearDown() override {
        hearing.DisconnectAll();
        EngineFixture::TearDown();
        Analytics::SetSink(nullptr);
        SaveController::saveObject = SaveObject();
        GlobalGameBools::SetUpBools();
        GlobalGameBools::trainLevel = false;
        rn::Application::platform = rn::RuntimePlatform::LinuxPlayer;
    }

    // Called with the scene after the HUD and the result screen are built.
    virtual void BuildMoreInterface() {}

    // For tables of cases: each case after the first starts from a fresh world.
    void StartOver() {
        TearDown();
        SetUp();
    }

    static SaveObject& record() { return SaveController::saveObject; }
    UIUpdateManager& hud() const { return *built.uiUpdateManager; }
    ControlButtonsManager& buttons() const { return *built.controlButtons; }

    // Loads the level and runs its first frame: the HUD takes the record.
    void StartLevel() {
        rn::SceneManager::LoadScene("GameScene");
        RunFrames(2);
    }
    // A level with guards standing, the ninja placed and its moves announced.
    void StartLevelWith(int guards) {
        StartLevel();
        for (int i = 0; i < guards; ++i) {
            EventSender::enemyInit.Raise(true);
        }
        EventSender::playerInstalled.Raise();
        EventSender::receiveJump.Raise(record().jumps, record().jumps);
    }
    static void DefeatGuard() { EventSender::enemyInit.Raise(false); }
    static void EndMove(int movesLeft) {
        EventSender::receiveJump.Raise(movesLeft, SaveController::saveObject.jumps);
    }
    static void SelectAbility(AbilityTipe ability) { EventSender::receiveAbility.Raise(ability, Sprite{}); }

    static void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }
    // The result screen comes three seconds after the level ends.
    static void WaitForResult() { RunFor(3.1f); }

    static std::string TextOf(const rn::Ref<rn::Text>& label) { return label->text(); }
    static bool Shown(const rn::Ref<rn::Canvas>& canvas) { return canvas->enabled(); }
    static std::string ActiveScene() { return rn::SceneManager::GetActiveScene().name(); }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    Heard heard;
    GameHud built{};
    rn::Camera* gameCam = nullptr;
    EventConnections hearing;
};

}  // namespace hud_test
