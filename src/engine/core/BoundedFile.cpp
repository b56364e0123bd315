/*
 * Renames a file over the limit to its ".old" name; an unreadable size, as for a missing file,
 * counts as success.
 */
#include "engine/core/BoundedFile.h"

#include <system_error>

namespace rn {

bool KeepFileUnder(const std::filesystem::path& file, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size <= limit) {
        return true;
    }
    std::filesystem::path old = file;
    old += ".old";
    std::filesystem::rename(file, old, error);
    return !error;
}

}  // namespace rn
