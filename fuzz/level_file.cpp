#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "game/level/LevelParser.h"

namespace {

// Beside copies of the shipped level files (real files that are no pictures), paths that are no
// regular file at all or too large a picture: a FIFO
// (opening it could block), /dev/zero (reading it never ends), a folder, and a PNG whose header
// claims 18900 × 18900 pixels. Made once in a scratch folder, removed at exit.
std::filesystem::path& PictureFolder() {
    static std::filesystem::path folder;
    return folder;
}

void RemovePictureFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(PictureFolder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "rn-fuzz-pictures-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        return 0;
    }
    const std::filesystem::path folder = PictureFolder() = pattern;
    std::atexit(RemovePictureFolder);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(RN_LEVELS_DIR, ignored)) {
        if (entry.is_regular_file(ignored)) {
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename(), ignored);
        }
    }
    mkfifo((folder / "fifo.png").c_str(), 0644);
    std::filesystem::create_symlink("/dev/zero", folder / "zero.png", ignored);
    std::filesystem::create_directory(folder / "folder.png", ignored);
    std::filesystem::copy_file(RN_HUGE_PICTURE, folder / "huge.png", ignored);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelLoad load = ParseLevel(text, PictureFolder(), "fuzz.json");
    if (load.level.has_value() == !load.errors.empty()) {
        __builtin_trap();
    }
    return 0;
}
