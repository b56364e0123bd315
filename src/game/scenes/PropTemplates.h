#pragma once

#include "engine/core/GameObject.h"
#include "game/content/LevelData.h"

// The noisy props of a level as its file places them: a parked car, a bin, a telephone box and a
// barrel. Each is a solid obstacle inside a noise trigger a little larger than itself.
rn::Template PropTemplate(const PropSetup& setup);
