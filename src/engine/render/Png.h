#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rn {

// Writes RGBA pixels, top row first, as a whole file or none. Returns false with the reason in
// `error` when the file cannot be written; nothing is left at `path` then.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

}  // namespace rn
