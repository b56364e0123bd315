/*
 * Picks the data folder from the environment without creating it.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

namespace rn {

std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Empty counts as unset; otherwise the path would become relative.
    if (xdg && *xdg) {
        return std::filesystem::path(xdg) / "ricochet-ninja";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "ricochet-ninja";
    }
    return std::filesystem::current_path() / "ricochet-ninja-data";
}

}  // namespace rn
