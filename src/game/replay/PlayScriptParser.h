#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/replay/PlayScript.h"

struct ScriptLoad {
    std::optional<PlayScript> script;  // empty when any error was found
    std::vector<std::string> errors;   // "<file>: <json path>: <problem>"
};

// Reads a play script. Every problem is reported, each with the JSON path of the value at fault;
// `fileName` prefixes them, and its folder is where a "levelFile" is looked for.
ScriptLoad ParsePlayScript(std::string_view text, const std::string& fileName);
ScriptLoad LoadPlayScriptFile(const std::filesystem::path& file);
