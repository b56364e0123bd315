#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

// The sign inked on a scroll's paper.
enum class ScrollSymbol { Wind, Arrow, Eye, Blade, Ricochet, Kunai, Bomb };

// How a scroll's picture looks: a paper between two rods, a sign in ink, knobs and a seal in the
// ribbon colour.
struct ScrollIconRecipe {
    ScrollSymbol symbol = ScrollSymbol::Wind;
    glm::vec3 paper{0.96f, 0.89f, 0.72f};
    glm::vec3 ink{0.2f, 0.2f, 0.2f};
    glm::vec3 ribbon{0.75f, 0.2f, 0.2f};
};

// Paints a scroll's picture into a texture of its own, named `name`.
rn::Sprite PaintScrollIcon(const std::string& name, const ScrollIconRecipe& recipe);
