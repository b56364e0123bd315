#pragma once

#include <string>
#include <string_view>

namespace rn {

// Decodes UTF-8; a malformed sequence becomes one U+FFFD and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace rn
