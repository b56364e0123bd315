#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "GameStart.h"
#include "game/replay/PlayScript.h"

namespace rn {

// A folder of its own for a run that must leave the player's progress alone; removed at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // Empty when no folder could be made; error() says why.
    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path path_;
    std::string error_;
};

// Where the run starts, from the command line and the script (the command line wins). Fills
// `error` and returns nothing when a named file cannot be used: a level file with problems, a save
// file that is not a record.
std::optional<GameStart> GameStartFrom(const Options& options, const PlayScript* script, std::string& error);

// The level a recorded script can name: the file's name when it is one of the shipped levels.
std::optional<std::string> ShippedLevelName(const std::filesystem::path& file);

}  // namespace rn
