#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"
#include "game/menu/ClickWiring.h"
#include "game/save/SaveObject.h"

namespace rn {
class Button;
class Image;
}  // namespace rn

// A level's button in the level selection: open or locked, with its stars; it starts its level.
// The training level's button also starts the training by itself on a player's first visit.
class LevelSelectionButton : public rn::Component {
public:
    // Set with the scene.
    std::vector<rn::Ref<rn::Image>> stars;  // three, in order
    rn::Ref<rn::Button> button;
    rn::Ref<rn::Image> locker;  // shown while the level is closed
    bool trainTevel = false;    // the training level's button

    int levelNumber = 0;  // zero-based
    int starslNumber = 0;

    void SetUpButton(const SaveObject& saveObject, int number);
    void StartLevel();
    // Handler of the hub's receivData.
    void LoadTutirial(SaveObject saveObject);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tutirial();
    void ShowStars(int lit);
    void ShowLocked(bool locked);

    ClickWiring clicks_;
    EventConnections subscriptions_;
};
