#pragma once

#include <glm/glm.hpp>

#include "game/frame/EnvironmentTipe.h"

// The light a field is seen in: whether the sun shines, and the ambient light from above and
// below. Night is blue and dim, so lanterns and beams stand out.
struct Sky {
    bool sun;
    glm::vec3 ambientAbove;
    glm::vec3 ambientBelow;
};

const Sky& SkyFor(EnvironmentTipe environment);

// Makes the sky's ambient light the scene's.
void ApplyAmbient(const Sky& sky);
