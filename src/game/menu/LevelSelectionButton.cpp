/*
 * Shows one level's state and starts it. SetUpButton looks the level up in the record and opens or
 * locks the button; a click then leads either to the normal level or to the training, both in
 * GameScene, told apart by GlobalGameBools::trainLevel. A record announced with its tutorial flag
 * still set starts the training without a click.
 */
#include "game/menu/LevelSelectionButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/Palette.h"
#include "game/save/SaveController.h"

namespace {

constexpr int kMaxStars = 3;

}  // namespace

void LevelSelectionButton::OnEnable() {
    clicks_.Add(button, [this] { StartLevel(); });
    subscriptions_.Connect(EventSender::receivData, this, &LevelSelectionButton::LoadTutirial);
}

void LevelSelectionButton::OnDisable() {
    clicks_.Clear();
    subscriptions_.DisconnectAll();
}

void LevelSelectionButton::SetUpButton(const SaveObject& saveObject, int number) {
    levelNumber = number;
    // Having an entry in the record is what makes a level open; without one the button is
    // disabled, the lock shown and the stars unlit.
    const LevelInfo* info = saveObject.FindLevelInfo(number);
    if (!info) {
        if (button) {
            button->SetInteractable(false);
        }
        ShowLocked(true);
        ShowStars(0);
        rn::Log("LevelInfo not found.");
        return;
    }
    starslNumber = info->stars;
    if (button) {
        button->SetInteractable(true);
    }
    ShowLocked(false);
    // A count outside 0 to 3 leaves the star pictures as they were.
    if (starslNumber >= 0 && starslNumber <= kMaxStars) {
        ShowStars(starslNumber);
    }
    rn::Log("LevelInfo found.");
}

void LevelSelectionButton::ShowStars(int lit) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (rn::Image* star = stars[i].Get()) {
            // The first `lit` stars are lit: with 2, indices 0 and 1 light up and index 2 stays
            // unlit.
            star->SetColor(static_cast<int>(i) < lit ? Palette::kStarLit : Palette::kStarUnlit);
        }
    }
}

void LevelSelectionButton::ShowLocked(bool locked) {
    if (rn::Image* lock = locker.Get()) {
        lock->SetEnabled(locked);
    }
}

void LevelSelectionButton::StartLevel() {
    EventSender::receiveUISound.Raise(SoundTipe::ButtonSound);
    if (trainTevel) {
        Tutirial();
        return;
    }
    // The flag is global and outlives the scene, so a training played earlier would otherwise
    // still be in force for this level.
    GlobalGameBools::trainLevel = false;
    // Not saved: the record in memory carries the choice into the level.
    SaveController::saveObject.currentLevel = levelNumber;
    rn::SceneManager::LoadScene("GameScene");
}

void LevelSelectionButton::Tutirial() {
    GlobalGameBools::trainLevel = true;
    SaveObject& record = SaveController::saveObject;
    // The flag is cleared and the save raised before the scene changes, so that the training does
    // not start by itself again; a repeat by click finds it cleared and saves nothing.
    if (record.tutorial) {
        record.tutorial = false;
        EventSender::saveData.Raise();
    }
    rn::SceneManager::LoadScene("GameScene");
}

void LevelSelectionButton::LoadTutirial(SaveObject saveObject) {
    if (saveObject.tutorial) {
        Tutirial();
    }
}
