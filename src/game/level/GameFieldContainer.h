#pragma once

#include <filesystem>
#include <vector>

// The fields the game can build: one level file per level (index i is level i + 1 to the player)
// and the training field, of which only the first entry is used.
struct GameFieldContainer {
    std::vector<std::filesystem::path> gameField;
    std::vector<std::filesystem::path> trainingLevel;
};
