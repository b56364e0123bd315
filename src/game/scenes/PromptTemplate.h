#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/level/LevelData.h"

// One lesson of the training: its card, on a screen canvas of its own, and the guards it brings
// onto the field (already built, kept off the field until the lesson starts).
rn::GameObject* MakePrompt(const PromptSpot& spot, const std::vector<rn::GameObject*>& lessonGuards);
