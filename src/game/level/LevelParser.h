#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelData.h"

struct LevelLoad {
    std::optional<LevelData> level;   // empty when any error was found
    std::vector<std::string> errors;  // "<file>: <json path>: <problem>"
};

// Reads a level from JSON text. `folder` is where colour-map pictures named by the file are
// looked for; a name may not leave that folder. `fileName` prefixes every error.
LevelLoad ParseLevel(std::string_view text, const std::filesystem::path& folder, const std::string& fileName);
LevelLoad LoadLevelFile(const std::filesystem::path& file);
