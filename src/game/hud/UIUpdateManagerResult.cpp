// The end of a level: the result screen, its stars and rewards, and the commands of its buttons.
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/frame/DailyTask.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/Analytics.h"
#include "game/hud/ButtonAvailability.h"
#include "game/hud/HudLabels.h"
#include "game/frame/Palette.h"
#include "game/hud/UIUpdateManager.h"
#include "game/save/SaturatingAdd.h"
#include "game/save/SaveController.h"

namespace {

constexpr float kResultDelay = 3.0f;

void PlaySound(SoundTipe sound) {
    EventSender::receiveUISound.Raise(sound);
}

void SetCanvasEnabled(const rn::Ref<rn::Canvas>& canvas, bool enabled) {
    if (rn::Canvas* target = canvas.Get()) {
        target->SetEnabled(enabled);
    }
}

// Opens the level after the record's current one and makes it the current one.
void AdvanceLevel(SaveObject& record) {
    AddTo(record.currentLevel, 1);
    if (!record.FindLevelInfo(record.currentLevel)) {
        record.UpdateLevelList(record.currentLevel, 0, false, false);
    }
}

}  // namespace

// Reports the ending and sets gameIsOver at once, while the screen itself is left to GameResult,
// which waits before it shows anything.
void UIUpdateManager::ShowGameResult(bool win, std::string reason) {
    Analytics::GameFinished(win, static_cast<float>(currentLevel));
    SetLabel(gameOver, std::move(reason));
    GlobalGameBools::gameIsOver = true;
    // Each ending runs its own sequence: a second one shows the screen again.
    StartSequence(GameResult(win));
}

rn::Sequence UIUpdateManager::GameResult(bool win) {
    youWin = win;
    co_await rn::Wait(kResultDelay);
    UpdateCoinsCount();
    SetLabel(combo, "");

    EventSender::playerCamera.Raise();
    if (rn::Camera* camera = gameCam.Get()) {
        camera->SetEnabled(false);
    }
    // What is banked on leaving, won or lost, so the counters always say how much, 0 included.
    SetLabel(coinsForRound, std::to_string(coinsReward));
    SetLabel(gemsForRound, std::to_string(gemsReward));
    PlaySound(youWin ? SoundTipe::PlayerWin : SoundTipe::PlayerFail);
    if (rn::Button* next = nextButton.Get()) {
        ShowAvailable(*next, NextIsOpen());
    }
    CalculateStars(youWin);
    SetCanvasEnabled(canvasGamePlay, false);
    SetCanvasEnabled(canvasGameOver, true);
}

void UIUpdateManager::CalculateStars(bool flag) {
    // The training earns no stars, and three grey ones would read as a poor mark: it shows none.
    const auto light = [this](int lit) {
        for (int i = 0; i < static_cast<int>(star.size()); ++i) {
            if (rn::Image* image = star[i].Get()) {
                image->SetColor(i < lit ? Palette::kStarLit : Palette::kStarUnlit);
                image->gameObject().SetActive(!GlobalGameBools::trainLevel);
            }
        }
        stars = lit;
    };
    if (!flag || GlobalGameBools::trainLevel) {
        light(0);
        return;
    }
    // The share of moves not yet spent, in single precision: two moves of three left is 66.66667.
    const float score = static_cast<float>(jumpsMax - usedJumps) / static_cast<float>(jumpsMax) * 100.0f;
    std::ostringstream line;
    line << score;
    rn::LogWarning(line.str());
    if (score >= 90.0f) {
        light(3);
    } else {
        light(score >= 66.0f ? 2 : 1);
    }
}

void UIUpdateManager::ButtonComand(UIButtonTipe command) {
    buttonTipe = command;
    if (rn::Application::platform == rn::RuntimePlatform::WebGLPlayer) {
        EventSender::showAd.Raise(AdRewardTipe::InterstitialAd);
    }
    // No advertisement service is attached to show the advertisement and run the command when it
    // closes, so the command goes ahead at once: otherwise the web player could never leave here.
    ButtonTipe();
}

void UIUpdateManager::ButtonTipe() {
    switch (buttonTipe) {
        case UIButtonTipe::Menu:
            Menu();
            break;
        case UIButtonTipe::Next:
            Next();
            break;
        case UIButtonTipe::Restart:
            Restart();
            break;
        case UIButtonTipe::DobleReward:
            RequestDoubleReward();
            break;
    }
}

// Only asks for the ad. The amounts change in DoubleReward, once it is called with the DobleReward
// kind.
void UIUpdateManager::RequestDoubleReward() {
    if (youWin) {
        EventSender::showAd.Raise(AdRewardTipe::DobleReward);
    } else {
        PlaySound(SoundTipe::ErrorSound);
    }
}

void UIUpdateManager::DoubleReward(AdRewardTipe kind) {
    if (kind != AdRewardTipe::DobleReward || !youWin) {
        return;
    }
    // The members themselves are doubled, not just the labels, so SaveResult banks the larger
    // amounts: 50 coins become 100.
    coinsReward *= 2;
    gemsReward *= 2;
    SetLabel(coinsForRound, std::to_string(coinsReward));
    SetLabel(gemsForRound, std::to_string(gemsReward));
}

void UIUpdateManager::CurrentAdTipe(AdRewardTipe kind) {
    currentAdTipe = kind;
}

void UIUpdateManager::Restart() {
    if (GlobalGameBools::trainLevel) {
        PlaySound(SoundTipe::ErrorSound);
        return;
    }
    PlaySound(SoundTipe::ButtonSound);
    // In memory only: an attempt that is played again banks nothing.
    SaveObject& record = SaveController::saveObject;
    // Written before the reload, while `stars` and the scroll flag still describe this attempt.
    record.UpdateLevelList(record.currentLevel, stars, GlobalGameBools::scrollIsFound, true);
    ReloadActiveScene();
}

// Leaves for the menu after a win or a loss. Outside training it stores the level's result, and
// only a win moves the record on to the next level.
void UIUpdateManager::Menu() {
    if (!GlobalGameBools::trainLevel) {
        SaveObject& record = SaveController::saveObject;
        const LevelInfo* entry = record.FindLevelInfo(record.currentLevel);
        // A scroll found in an earlier attempt stays found, even if this one missed it.
        const bool scroll = (entry && entry->scrollFound) || GlobalGameBools::scrollIsFound;
        if (youWin) {
            PlaySound(SoundTipe::ButtonSound);
        }
        // Has to precede AdvanceLevel, which changes currentLevel; in the other order the stars
        // would go to the next level.
        record.UpdateLevelList(record.currentLevel, stars, scroll, true);
        if (youWin) {
            AdvanceLevel(record);
        }
    }
    EventSender::saveResult.Raise();
    rn::SceneManager::LoadScene("MenuScene");
}

bool UIUpdateManager::NextIsOpen() const {
    return youWin && SaveController::saveObject.currentLevel < levelCount - 1;
}

void UIUpdateManager::Next() {
    SaveObject& record = SaveController::saveObject;
    if (!NextIsOpen()) {
        PlaySound(SoundTipe::ErrorSound);
        return;
    }
    PlaySound(SoundTipe::ButtonSound);
    if (GlobalGameBools::trainLevel) {
        // The record's levels are untouched: the reload plays its current level.
        GlobalGameBools::trainLevel = false;
    } else {
        record.UpdateLevelList(record.currentLevel, stars, GlobalGameBools::scrollIsFound, true);
        AdvanceLevel(record);
    }
    EventSender::saveResult.Raise();
    ReloadActiveScene();
}

void UIUpdateManager::SaveResult() {
    SaveObject& record = SaveController::saveObject;
    AddTo(record.coins, coinsReward);
    AddTo(record.allGems, gemsReward);
    ReportTask(record, std::string(DailyTaskName(DailyTask::Stars)), stars);
    ReportTask(record, std::string(DailyTaskName(DailyTask::Gems)), gemsReward);
    ReportTask(record, std::string(DailyTaskName(DailyTask::Enemies)), enemysDefeat);
    EventSender::saveData.Raise();
}

// A task the record doesn't hold yet is passed on to UpdateTasklList like an unfinished one.
void UIUpdateManager::ReportTask(SaveObject& record, const std::string& taskName, int amount) {
    // A completed task waits to be collected: progress reported now would renew it and lose the reward.
    if (const CurrentTask* task = record.FindTask(taskName); task && task->taskDone) {
        return;
    }
    record.UpdateTasklList(taskName, amount);
}

// Loads the active scene again by its build index. GameFieldInstaller reads the record's
// currentLevel as it wakes, so changes to it must be made before this call.
void UIUpdateManager::ReloadActiveScene() {
    rn::SceneManager::LoadScene(rn::SceneManager::GetActiveScene().buildIndex());
}
