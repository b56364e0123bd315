#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"
#include "game/frame/IShockable.h"

namespace rn {
class Animator;
}

// Drives the ninja's animator from the game's events: running, dust, attacks, the level's end,
// electrocution, and the menu pose.
class AnimationManager : public rn::Component, public IShockable {
public:
    // Bool parameters "menu", "move", "dust", "fail", "shock"; triggers "atc", "win".
    rn::Ref<rn::Animator> anim;

    void Move(bool moving);
    void Dust(bool dust);
    void Attack();
    // Called straight by an electric grid.
    void Shock(bool shocked) override;
    void GameOver(bool win, std::string reason);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
