#pragma once

#include <string>
#include <vector>

#include "game/level/LevelData.h"

// How much one level may hold. A file past these would exhaust memory, stall the physics in its
// pair cache or make every frame crawl, so it is refused at load with the reason.
namespace level_limits {

inline constexpr int kMaxGuards = 50;
inline constexpr float kMinGuardSpacing = 1.0f;  // closer, their bodies overlap from the start
inline constexpr int kMaxPieces = 2000;          // every entry of the file's lists together
inline constexpr int kMaxGeneratorCells = 64 * 64;
inline constexpr int kMaxGeneratedObjects = 1024;  // copies all generators place together

}  // namespace level_limits

// Adds "<JSON path>: <problem>" to `errors` for every limit the level passes, and for what could
// not be played at all: no guard to defeat (the level would never end) or a ground piece thinner
// than one cell of the navigation mesh.
void CheckLevelLimits(const LevelData& level, std::vector<std::string>& errors);
