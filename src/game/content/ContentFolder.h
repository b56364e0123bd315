#pragma once

#include <filesystem>

// The folder with levels/ and the other data files: $RICOCHET_NINJA_DATA when set, else the one an
// install put beside the program (share/ricochet-ninja), else the data/ folder of the source tree
// the game was built from.
std::filesystem::path ContentFolder();
