#pragma once

#include <glm/vec4.hpp>

// A button's colour set: under the pointer, away from it, and as the selected tab.
struct Colors {
    glm::vec4 enterColor{1.0f, 0.80f, 0.30f, 1.0f};
    glm::vec4 exitColor{0.30f, 0.36f, 0.52f, 1.0f};
    glm::vec4 activeColor{0.90f, 0.45f, 0.55f, 1.0f};
};
