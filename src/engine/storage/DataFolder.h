#pragma once

#include <filesystem>

namespace rn {

// Where saves and logs live: $XDG_DATA_HOME/ricochet-ninja, else ~/.local/share/ricochet-ninja,
// else ./ricochet-ninja-data when neither variable is set.
std::filesystem::path DefaultDataFolder();

}  // namespace rn
