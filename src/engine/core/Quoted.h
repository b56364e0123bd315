#pragma once

#include <string>
#include <string_view>

namespace rn {

// The text in double quotes, as error messages name what they are about. Built by appending:
// GCC 12 at -O3 warns falsely (-Wrestrict) on a literal prepended to a std::string.
inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

}  // namespace rn
