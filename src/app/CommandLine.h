#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Application.h"

namespace rn {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    bool checkLevels = false;
    bool dumpSave = false;
    bool mute = false;
    bool grantRewards = false;        // developer switch: every rewarded advertisement request is granted
    bool printUi = false;             // developer switch: what the screen shows, as JSON lines on stdout
    std::optional<int> printUiEvery;  // game frames between those lines (15 when not given)
    std::optional<int> frames;
    std::optional<glm::ivec2> window;  // the window's size, or the headless screen's
    std::optional<std::uint32_t> seed;
    std::filesystem::path dataDir;
    bool dataDirChosen = false;  // given on the command line, not the default
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> level;
    std::optional<std::filesystem::path> replay;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> saveFile;
    std::optional<std::filesystem::path> exportSounds;
    std::optional<std::filesystem::path> virtualGamepad;  // test-only: a pad driven by lines in this file
    // The platform the game takes itself to run on; --platform pretends another one.
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool mobileBrowser = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace rn
