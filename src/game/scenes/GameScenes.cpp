/*
 * Ties each scene name to the function that builds it; the call order sets the build indices,
 * LoadingScene first.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MenuScene.h"

void RegisterGameScenes() {
    rn::SceneManager::AddScene("LoadingScene", BuildLoadingScene);
    rn::SceneManager::AddScene("MenuScene", BuildMenuScene);
    rn::SceneManager::AddScene("GameScene", BuildGameScene);
}
