#pragma once

#include <filesystem>
#include <ostream>

// Loads every level of the folder and prints one line per level: "ok" with its load time, or
// its problems. Returns true when every level loaded.
bool CheckLevels(const std::filesystem::path& levelsFolder, std::ostream& out);
