/*
 * Tries the candidates in order of preference; only the installed folder is checked on disk before
 * being returned.
 */
#include "game/content/ContentFolder.h"

#include <cstdlib>

#include "engine/storage/ProgramFolder.h"

std::filesystem::path ContentFolder() {
    const char* chosen = std::getenv("RICOCHET_NINJA_DATA");
    // A variable that is set but empty counts as unset.
    if (chosen && *chosen) {
        return chosen;
    }
    const std::filesystem::path program = rn::ProgramFolder();
    if (!program.empty()) {
        // With this overload a failed check yields false instead of throwing.
        std::error_code error;
        const std::filesystem::path installed = (program / RN_CONTENT_FROM_PROGRAM).lexically_normal();
        if (std::filesystem::is_directory(installed / "levels", error)) {
            return installed;
        }
    }
    return RN_CONTENT_DIR;
}
