#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputError.h"

// A refused asset throws InputError; any other exception escapes and is reported as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        rn::InputActionAsset::FromJson(text);
    } catch (const rn::InputError&) {
    }
    return 0;
}
