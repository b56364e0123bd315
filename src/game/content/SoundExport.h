#pragma once

#include <filesystem>

// Writes every clip of the game's sound set as <name>.wav into `folder`, made if missing, so the
// sounds can be listened to. Logs each file it cannot write; true when all were written.
bool ExportSoundSet(const std::filesystem::path& folder);
