#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace rn {

// Writes the clip as a 16-bit PCM mono WAV file, replacing any file of that name, whole or not at
// all; missing folders are made.
// On failure returns false with the reason (naming the file) in `error`.
bool WriteWav(const std::filesystem::path& file, const AudioClip& clip, std::string& error);

}  // namespace rn
