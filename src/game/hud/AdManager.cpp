#include "game/hud/AdManager.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/level/LevelFileOverride.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/SingleInstance.h"

void AdManager::Awake() {
    ClaimSingleInstance(*this, instance);
}

void AdManager::OnEnable() {
    // A copy on its way out must not answer requests, even for the rest of this frame.
    if (IsTheInstance()) {
        subscriptions_.Connect(EventSender::showAd, this, &AdManager::ShowRequestedAd);
    }
}

void AdManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void AdManager::Start() {
    if (IsTheInstance()) {
        ShowMidgamedAd();
    }
}

void AdManager::ShowRequestedAd(AdRewardTipe kind) {
    currentReward = kind;
    if (kind == AdRewardTipe::InterstitialAd) {
        ShowMidgamedAd();
    } else if (grantRewards) {
        EventSender::awardIssuing.Raise(kind);
    }
}

void AdManager::ShowMidgamedAd() {
    if (rn::Application::platform == rn::RuntimePlatform::WebGLPlayer) {
        return;
    }
    if (rn::SceneManager::GetActiveScene().name() == "LoadingScene") {
        // A level file given to play (level makers, replays) or the training a script starts skips
        // the menu and is played at once.
        rn::SceneManager::LoadScene(LevelFileOverride() || GlobalGameBools::trainLevel ? "GameScene"
                                                                                       : "MenuScene");
    }
}
