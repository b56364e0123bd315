/*
 * Looks up the active HUD when a new gameOver event turns up and copies its figures after each
 * frame while the reference to it holds; once that is gone, the last copy stays as the result.
 */
#include "game/replay/LevelResultWatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/hud/UIUpdateManager.h"

namespace {

UIUpdateManager* LiveHud() {
    for (const auto& object : rn::SceneManager::GetActiveScene().objects()) {
        if (auto* hud = object->GetComponent<UIUpdateManager>(); hud && hud->isActiveAndEnabled()) {
            return hud;
        }
    }
    return nullptr;
}

}  // namespace

void LevelResultWatch::AfterFrame(const std::vector<RaisedEvent>& events) {
    // The cursor is kept between calls, so only new events are examined; the list may only grow.
    for (; eventsSeen_ < events.size(); ++eventsSeen_) {
        if (events[eventsSeen_].name == "gameOver") {
            hud_ = LiveHud();
        }
    }
    if (const UIUpdateManager* hud = hud_.Get()) {
        result_ = {hud->stars, hud->coinsReward, hud->gemsReward};
    }
}
