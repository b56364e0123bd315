/*
 * Resolves the data folder anew on each call, counting an empty override as unset.
 */
#include "game/content/ContentFolder.h"

#include <cstdlib>

std::filesystem::path ContentFolder() {
    const char* chosen = std::getenv("RICOCHET_NINJA_DATA");
    if (chosen && *chosen) {
        return chosen;
    }
    return RN_CONTENT_DIR;
}
