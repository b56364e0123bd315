#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rn {

// Replaces `path` with `contents` so that a crash or power loss at any point leaves either the old
// file or the new one, never a torn mix: the text goes to a temporary file beside it, is flushed,
// renamed over the old file, and the folder entry is flushed too. Creates missing folders.
// Every write has a temporary of its own (<path>.tmp-XXXXXX), so writers never truncate each
// other's. A symbolic link is written through: its target is replaced, the link stays.
// On failure returns false with the reason in `error`; the old file is left untouched then.
bool WriteFileDurably(const std::filesystem::path& path, std::string_view contents, std::string& error);

// Removes temporaries of `path` left by a process killed while writing. Only for the folder's one
// writer (see DataFolderLock): another's temporary could be in the middle of its write.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

}  // namespace rn
