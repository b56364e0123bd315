#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A level file to play instead of the level the save record names: set from the command line
// (--level) or a play script before the game starts, read by whatever builds the field. While one
// is set the game goes from the loading scene straight to the game scene.
void SetLevelFileOverride(std::optional<std::filesystem::path> file);
const std::optional<std::filesystem::path>& LevelFileOverride();

// The file of a shipped level named plainly ("01.json", "training.json") inside the levels folder
// of ContentFolder(). Names that are not a bare file name (a folder part, "..") or that name no
// file there give nothing, so a script can never reach a file outside that folder.
std::optional<std::filesystem::path> ShippedLevelFile(const std::string& name);
