/*
 * Settles in Awake whether the level is played by touch and leaves the answer in
 * GlobalGameBools::isMobilePlatform, which Start then reads to make the on-screen controls from
 * their template. While enabled, it listens for the level's end and for pauses, and hides those
 * controls or brings them back. The trainLevel flag chooses between the pause and the exit button,
 * and leaving the training clears it.
 */
#include "game/hud/DeviceDetector.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"

namespace {

void ShowButton(const rn::Ref<rn::Button>& button, bool shown) {
    if (rn::Button* target = button.Get()) {
        target->gameObject().SetActive(shown);
    }
}

}  // namespace

// The platform is settled when the scene is made, before any first frame: the field's prompts
// choose their pictures by it at theirs.
void DeviceDetector::Awake() {
    DetectDevice();
    // The training level is left through its own exit, and is not paused.
    ShowButton(pause, !GlobalGameBools::trainLevel);
    ShowButton(exit, GlobalGameBools::trainLevel);
}

void DeviceDetector::OnEnable() {
    subscriptions_.Connect(EventSender::gameOver, this, &DeviceDetector::HideScreenButtons);
    subscriptions_.Connect(EventSender::pause, this, &DeviceDetector::HideScreenButtonsOnPause);
    if (rn::Button* button = exit.Get()) {
        // The id is kept so that OnDisable can take off this very listener; otherwise each
        // re-enabling would add one more and a single click would run CloseTrain several times.
        exitListener_ = button->onClick().AddListener([this] { CloseTrain(); });
    }
}

void DeviceDetector::OnDisable() {
    subscriptions_.DisconnectAll();
    if (rn::Button* button = exit.Get(); button && exitListener_ != 0) {
        button->onClick().RemoveListener(exitListener_);
    }
    // 0 stands for no listener, so a second disable removes nothing.
    exitListener_ = 0;
}

void DeviceDetector::Start() {
    ScreenButtons();
}

void DeviceDetector::DetectDevice() {
    switch (rn::Application::platform) {
        case rn::RuntimePlatform::WebGLPlayer:
            // A browser build runs on phones and PCs alike, so here the browser decides, not the
            // platform.
            GlobalGameBools::isMobilePlatform = rn::Application::isMobileBrowser;
            rn::Log(rn::Application::isMobileBrowser
                        ? "Игра запущена в мобильном браузере (Android, iOS и т.д.)"
                        : "Игра запущена в браузере на ПК");
            break;
        case rn::RuntimePlatform::Android:
            GlobalGameBools::isMobilePlatform = true;
            rn::Log("Игра запущена на мобильном устройстве (Android, iOS и т.д.)");
            break;
        default:
            GlobalGameBools::isMobilePlatform = false;
            rn::Log("Игра запущена в Инспекторе");
            break;
    }
}

void DeviceDetector::ScreenButtons() {
    // Controls that already exist are kept, so a second call adds no second canvas.
    if (!GlobalGameBools::isMobilePlatform || mobileInputCanvas || !mobileInputCanvasTemplate) {
        return;
    }
    rn::GameObject* canvas = rn::Instantiate(mobileInputCanvasTemplate);
    canvas->SetActive(true);
    mobileInputCanvas = canvas;
}

// Both arguments are ignored: a win and a loss hide the controls alike.
void DeviceDetector::HideScreenButtons(bool, std::string) {
    if (rn::GameObject* canvas = mobileInputCanvas.Get()) {
        canvas->SetActive(false);
    }
}

void DeviceDetector::HideScreenButtonsOnPause(bool paused) {
    rn::GameObject* canvas = mobileInputCanvas.Get();
    if (!GlobalGameBools::isMobilePlatform || !canvas) {
        return;
    }
    // A pause lifted after the level's end leaves the controls away with the level.
    canvas->SetActive(!paused && !GlobalGameBools::gameIsOver);
}

void DeviceDetector::CloseTrain() {
    // The flag outlives the scene: left set, it would make the next DeviceDetector to wake show
    // the exit in place of the pause button.
    GlobalGameBools::trainLevel = false;
    rn::SceneManager::LoadScene("MenuScene");
}
