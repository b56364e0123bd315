#pragma once

#include <cstdint>
#include <filesystem>

namespace rn {

// Files the game only ever appends to (its log, its analytics lines) stay bounded: once one has
// grown past `limit` bytes it becomes <name>.old, replacing the one before, and a fresh file
// starts. In the browser every byte of them is copied into the page's storage. Returns false when
// the move failed; the file is then left as it is.
bool KeepFileUnder(const std::filesystem::path& file, std::uintmax_t limit);

}  // namespace rn
