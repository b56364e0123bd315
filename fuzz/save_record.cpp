#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/save/SaveObjectJson.h"

// Any text read back must either be refused with a reason or round-trip through the stored form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const std::optional<SaveObject> record = SaveObjectFromJson(text, problems);
    if (!record) {
        if (problems.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    std::vector<std::string> again;
    if (SaveObjectFromJson(SaveObjectToJson(*record), again) != record) {
        __builtin_trap();
    }
    return 0;
}
