#pragma once

#include <filesystem>
#include <ostream>

// Loads every level of the folder, field and all, and prints one line per level: "ok" with the time
// of each load stage followed by its warnings (LevelWarnings), or its problems. Returns true when
// every level loaded: warnings do not count against it.
bool CheckLevels(const std::filesystem::path& levelsFolder, std::ostream& out);
