#include "GameStart.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SettingsStore.h"
#include "game/level/LevelFileOverride.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/AdManager.h"
#include "game/replay/GameFlags.h"
#include "game/save/SaveManager.h"
#include "game/scenes/GameScenes.h"

namespace rn {

namespace {

// What the menu's training button does: the training flag on, and the record's first-start flag
// cleared and stored.
void StartTraining() {
    GlobalGameBools::trainLevel = true;
    SaveObject record = SaveManager::Load();
    if (record.tutorial) {
        record.tutorial = false;
        SaveManager::Save(record);
    }
}

// A run that pins the calendar keeps it pinned until the next run starts.
void UseRunClock(const std::optional<LocalMoment>& moment) {
    // Static because GameClock is given its address and uses it long after StartGame has returned.
    static std::optional<FixedClock> runClock;
    if (moment) {
        runClock.emplace(*moment);
        GameClock::Use(&*runClock);
    } else if (runClock) {
        // Detached before the reset, so GameClock does not point at a destroyed clock.
        GameClock::Use(nullptr);
        runClock.reset();
    }
}

}  // namespace

void StartGame(const GameStart& start) {
    Application::platform = start.platform;
    Application::isMobileBrowser = start.mobileBrowser;
    ResetGameFlagsToProgramStart();
    if (start.seed) {
        Random::InitState(*start.seed);
    }
    UseRunClock(start.clock);
    SettingsStore::OpenCurrent(start.dataFolder);
    if (start.saveRecord) {
        SaveManager::Save(*start.saveRecord);
    }
    if (start.training) {
        StartTraining();
    }
    SetLevelFileOverride(start.levelFile);
    AdManager::grantRewards = start.grantRewards;
    GlobalGameBools::SetAdOffersHidden(!start.grantRewards);
    RegisterGameScenes();
    SceneManager::LoadScene("LoadingScene");
}

}  // namespace rn
