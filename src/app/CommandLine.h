#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rn {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    bool checkLevels = false;
    std::optional<int> frames;
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> screenshot;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace rn
