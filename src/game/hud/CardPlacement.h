#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

// A point on the screen a card should leave in sight, and how much hiding it costs: a figure's more
// than a point of the aim line's.
struct SightPoint {
    glm::vec2 at;
    int weight = 1;
};

// Where a training card goes on the screen: beside the point it is about, inside the free area, and
// over none of the points that must stay in sight (the ninja, the guards, the aim line). Sides are
// tried right, left, above, below, then the corners; when each hides something, the one hiding least
// wins. All in screen pixels.
glm::vec2 PlaceCardBeside(glm::vec2 about, glm::vec2 cardSize, const rn::Rect& area,
                          std::span<const SightPoint> keepInSight, float clearance);
