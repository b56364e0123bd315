#pragma once

#include <sstream>
#include <string>
#include <vector>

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

// Every line a program printed, without line breaks.
inline std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace rn::test
