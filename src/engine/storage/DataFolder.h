#pragma once

#include <filesystem>

namespace rn {

// Where saves and logs live, by the XDG rules: $XDG_DATA_HOME/ricochet-ninja when that is an
// absolute path, else <home>/.local/share/ricochet-ninja, the home from $HOME or, with HOME unset,
// from the password database. Empty when there is no home either; nothing here throws, so a
// deleted current folder cannot stop the game.
std::filesystem::path DefaultDataFolder();

}  // namespace rn
