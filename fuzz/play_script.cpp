/*
 * Feeds arbitrary bytes to the play script parser and traps unless the result holds a script or
 * errors, but not both.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/replay/PlayScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ScriptLoad load = ParsePlayScript(text, "fuzz.play.json");
    if (load.script.has_value() == !load.errors.empty()) {
        __builtin_trap();
    }
    return 0;
}
