/*
 * Keeps one optional path for the whole process behind a setter and a getter, and separately turns
 * a bare file name into a path in the levels folder.
 */
#include "game/level/LevelFileOverride.h"

#include <string>

#include "game/content/ContentFolder.h"

namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> file;
    return file;
}

}  // namespace

void SetLevelFileOverride(std::optional<std::filesystem::path> file) {
    Override() = std::move(file);
}

const std::optional<std::filesystem::path>& LevelFileOverride() {
    return Override();
}

std::optional<std::filesystem::path> ShippedLevelFile(const std::string& name) {
    const std::filesystem::path plain(name);
    // The backslash needs its own test: where it is not a path separator, filename() keeps it as
    // part of a plain name.
    if (name.empty() || name == "." || name == ".." || plain.filename() != plain ||
        name.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    const std::filesystem::path file = ContentFolder() / "levels" / plain;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}
