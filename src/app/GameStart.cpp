#include "GameStart.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SettingsStore.h"
#include "game/content/LevelFileOverride.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/AdManager.h"
#include "game/replay/GameFlags.h"
#include "game/save/SaveManager.h"
#include "game/scenes/GameScenes.h"

namespace rn {

void StartGame(const GameStart& start) {
    Application::platform = start.platform;
    Application::isMobileBrowser = start.mobileBrowser;
    ResetGameFlagsToProgramStart();
    if (start.seed) {
        Random::InitState(*start.seed);
    }
    SettingsStore::OpenCurrent(start.dataFolder);
    if (start.saveRecord) {
        SaveManager::Save(*start.saveRecord);
    }
    SetLevelFileOverride(start.levelFile);
    AdManager::grantRewards = start.grantRewards;
    GlobalGameBools::SetAdOffersHidden(!start.grantRewards);
    RegisterGameScenes();
    SceneManager::LoadScene("LoadingScene");
}

}  // namespace rn
