#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

// The shared flags of GlobalGameBools by name, for scripts to read.
// The value of the flag (a boolean, or the one whole number), or nothing for an unknown name.
std::optional<nlohmann::json> GameFlagValue(std::string_view name);
bool IsGameFlag(std::string_view name);

// Every flag back to its value when the program starts, so each run in one process starts alike.
void ResetGameFlagsToProgramStart();
