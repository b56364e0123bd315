#pragma once

#include "engine/core/GameObject.h"
#include "game/level/LevelData.h"

// The template of one level's field: ground, walls, obstacles and everything else the level file
// lists, under a root that carries the environment, the navigation surface and its builder.
rn::Template FieldTemplate(LevelData level);
