#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "game/replay/EventTap.h"

class UIUpdateManager;

// The stars, coins and gems of the level that ended last, as its HUD counts them. The HUD that was
// live at the latest gameOver is followed until it goes away (a restart, the next level, the menu),
// so its figures stay those of that level; stars come with the result screen, 3 s after the end.
struct LevelResult {
    int stars = 0;
    int coins = 0;
    int gems = 0;
};

class LevelResultWatch {
public:
    // After every frame, with every event raised so far.
    void AfterFrame(const std::vector<RaisedEvent>& events);
    const LevelResult& result() const { return result_; }

private:
    rn::Ref<UIUpdateManager> hud_;
    std::size_t eventsSeen_ = 0;
    LevelResult result_;
};
