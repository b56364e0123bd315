#pragma once

#include <glm/vec4.hpp>

#include "game/frame/Palette.h"

// A button's colour set: under the pointer, away from it, and as the selected tab.
struct Colors {
    glm::vec4 enterColor = Palette::kGold;
    glm::vec4 exitColor = Palette::kCalm;
    glm::vec4 activeColor = Palette::kSelected;
};
