#pragma once

#include "engine/core/GameObject.h"
#include "game/content/LevelData.h"

// The noisy props of a level as its file places them: a parked car, a bin, a telephone box and a
// barrel. Each is a solid obstacle inside a noise trigger a little larger than itself.
rn::Template PropTemplate(const PropSetup& setup);

// Width (along x) and depth (along z) of the noise trigger of a prop of that kind (PropSetup's
// order), unturned: the ninja sets the prop off when it enters this footprint.
glm::vec2 PropNoiseFootprint(int kind);
