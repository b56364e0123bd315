#pragma once

#include <string>

namespace rn::test {

// The last line a program printed (the summary line of a replay), without its line break.
inline std::string LastLine(const std::string& out) {
    const std::size_t end = out.find_last_not_of('\n');
    if (end == std::string::npos) {
        return "";
    }
    const std::size_t start = out.rfind('\n', end);
    const std::size_t first = start == std::string::npos ? 0 : start + 1;
    return out.substr(first, end + 1 - first);
}

}  // namespace rn::test
