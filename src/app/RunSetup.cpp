/*
 * Turns the command line and an optional script into the GameStart a run begins from, reading
 * level and save files first so a bad one stops the run before the game starts. Problems come back
 * as text in `error` beside an empty result, not as exceptions. It also makes and removes a run's
 * temporary folder, and maps a level path back to its shipped name.
 */
#include "RunSetup.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/storage/RegularFile.h"
#include "game/level/LevelCatalogue.h"
#include "game/level/LevelFileOverride.h"
#include "game/level/LevelParser.h"
#include "game/save/SaveObjectJson.h"

namespace rn {
namespace {

// Newlines go between problems only: "a" and "b" give "a\nb", and an empty list gives an empty
// string.
std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += (text.empty() ? "" : "\n") + problem;
    }
    return text;
}

std::optional<SaveObject> ReadSaveFile(const std::filesystem::path& file, std::string& error) {
    const FileRead read = ReadRegularFile(file, kMaxTextFileBytes);
    if (!read.contents) {
        error = file.string() + ": " + read.problem;
        return std::nullopt;
    }
    std::vector<std::string> problems;
    std::optional<SaveObject> record = SaveObjectFromJson(*read.contents, problems);
    if (!record) {
        // Each problem gets the file's name before joining, so every line of the message makes
        // sense alone.
        for (std::string& problem : problems) {
            problem = file.string() + ": " + problem;
        }
        error = Lines(problems);
    }
    return record;
}

// The level is loaded only to check it; the path is what gets passed on.
std::optional<std::filesystem::path> CheckedLevelFile(const std::filesystem::path& file, std::string& error) {
    const LevelLoad load = LoadLevelFile(file);
    if (!load.level) {
        error = Lines(load.errors);
        return std::nullopt;
    }
    return file;
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) {
        const char* named = std::getenv("TMPDIR");
        error_ = "no folder for temporary files (TMPDIR is " + std::string(named ? named : "not set") +
                 "): " + error.message();
        return;
    }
    // mkdtemp writes the chosen name over the six X's, so it needs this writable string, which
    // then holds the real folder.
    std::string pattern = (temporary / "ricochet-ninja-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error_ = "cannot make " + pattern + ": " + std::strerror(errno);
        return;
    }
    // Set only once the folder exists, so the destructor never removes anything this object did
    // not make.
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
}

std::optional<GameStart> GameStartFrom(const Options& options, const PlayScript* script, std::string& error) {
    GameStart start;
    start.dataFolder = options.dataDir;
    if (options.level) {
        start.levelFile = CheckedLevelFile(*options.level, error);
        if (!start.levelFile) {
            return std::nullopt;
        }
    } else if (script && script->levelFile) {
        start.levelFile = CheckedLevelFile(*script->levelFile, error);
        if (!start.levelFile) {
            return std::nullopt;
        }
    } else if (script && script->level) {
        // The training travels as a flag with levelFile left empty, because StartGame starts it
        // the way the menu does and not as a level override.
        start.training = *script->level == LevelCatalogue::kTrainingFile;
        if (!start.training) {
            start.levelFile = ShippedLevelFile(*script->level);
        }
    }
    if (options.saveFile) {
        start.saveRecord = ReadSaveFile(*options.saveFile, error);
        if (!start.saveRecord) {
            return std::nullopt;
        }
    } else if (script) {
        start.saveRecord = script->save;
    }
    // With no seed from either source this stays empty, and StartGame then leaves Random as it is.
    start.seed = options.seed ? options.seed : script ? script->seed : std::nullopt;
    if (script) {
        start.clock = script->clock;
    }
    start.grantRewards = options.grantRewards;
    start.platform = options.platform;
    start.mobileBrowser = options.mobileBrowser;
    return start;
}

std::optional<std::string> ShippedLevelName(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // Named in a script the training is played under its rules, which a level given with --level is not.
    if (name == LevelCatalogue::kTrainingFile) {
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> shipped = ShippedLevelFile(name);
    std::error_code error;
    // A matching name is not enough: a copy called 01.json in another folder may hold a different
    // level, so both paths must lead to the same file. If the comparison fails, the result is
    // false and no name is returned.
    if (shipped && std::filesystem::equivalent(*shipped, file, error)) {
        return name;
    }
    return std::nullopt;
}

}  // namespace rn
