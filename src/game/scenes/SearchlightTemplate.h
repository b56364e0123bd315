#pragma once

#include "engine/core/GameObject.h"
#include "game/level/LevelData.h"

// A searchlight tower whose lamp throws a visible cone of light onto the ground `beamLength`
// ahead of it; the lit spot on the ground is the beam's alarm trigger. The whole tower turns.
rn::Template SearchlightTemplate(const SearchlightSetup& setup);

// Radius of the lit spot, the beam's alarm trigger.
float SearchlightSpotRadius();
