#pragma once

#include "engine/core/GameObject.h"
#include "game/level/LevelData.h"

// One training prompt on the field: the spot's trigger volume with its picture floating above it,
// turned to the camera.
rn::GameObject* MakePrompt(const PromptSpot& spot);
