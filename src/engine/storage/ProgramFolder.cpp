/*
 * Finds the running executable through Linux's /proc/self/exe link and returns its parent folder.
 */
#include "engine/storage/ProgramFolder.h"

namespace rn {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace rn
