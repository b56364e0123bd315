#include "game/hud/AdManager.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/content/LevelFileOverride.h"
#include "game/frame/SingleInstance.h"

void AdManager::Awake() {
    ClaimSingleInstance(*this, instance);
}

void AdManager::Start() {
    if (instance.Get() == this) {
        ShowMidgamedAd();
    }
}

void AdManager::ShowMidgamedAd() {
    if (rn::Application::platform == rn::RuntimePlatform::WebGLPlayer) {
        return;
    }
    if (rn::SceneManager::GetActiveScene().name() == "LoadingScene") {
        // A level file given to play (level makers, replays) skips the menu and is played at once.
        rn::SceneManager::LoadScene(LevelFileOverride() ? "GameScene" : "MenuScene");
    }
}
