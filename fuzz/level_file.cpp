#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "game/level/LevelParser.h"

// Pictures named by the input are looked for in the shipped levels folder, so names that leave
// it or point at non-images are tried against real files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelLoad load = ParseLevel(text, RN_LEVELS_DIR, "fuzz.json");
    if (load.level.has_value() == !load.errors.empty()) {
        __builtin_trap();
    }
    return 0;
}
