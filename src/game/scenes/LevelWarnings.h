#pragma once

#include <string>
#include <vector>

#include "game/level/LevelData.h"

// What a level that loads may still get wrong, judged with a fresh record's ninja: a guard that
// starts inside another's sight, guards that all come to the ninja's blade wherever it is dropped
// (the level is won without moving), ground the ninja can never reach, and a level without a hint
// (the training speaks through its cards instead). Each warning is
// "<JSON path>: <problem>", or "<problem>" alone when it concerns the whole level.
std::vector<std::string> LevelWarnings(const LevelData& level);
