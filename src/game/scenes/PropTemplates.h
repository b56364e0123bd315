#pragma once

#include "engine/core/GameObject.h"
#include "game/level/LevelData.h"

// The noisy props of a level as its file places them: a parked car, a bin, a telephone box and a
// barrel. Each is a solid obstacle inside a noise trigger a little larger than itself.
rn::Template PropTemplate(const PropSetup& setup);

// The solid body of a prop as the level file places it, and the footprint (width along x, depth
// along z, turned with the prop) of its noise trigger, which the ninja sets off by entering it.
BoxPiece PropBody(const PropSetup& setup);
glm::vec2 PropNoiseFootprint(PropKind kind);
