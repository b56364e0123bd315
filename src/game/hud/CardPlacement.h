#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

// Where a training card goes on the screen: beside the point it is about, inside the free area, and
// over none of the points that must stay in sight (the ninja, the guards, the start of the aim line).
// Sides are tried right, left, above, below; when each covers something, the one covering least wins.
// All in screen pixels.
glm::vec2 PlaceCardBeside(glm::vec2 about, glm::vec2 cardSize, const rn::Rect& area,
                          std::span<const glm::vec2> keepInSight, float clearance);
