#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace rn {

// Why a file could not be taken in: the caller decides whether that is the file's fault
// (kept aside, refused) or the system's (left where it is).
enum class FileReadFailure {
    None,
    NotRegular,  // a folder, FIFO, device or socket: opening it could block or never end
    TooLarge,
    CannotOpen,  // missing, no permission, ...
    CannotRead,  // an I/O error part way
};

struct FileRead {
    std::optional<std::string> contents;
    FileReadFailure failure = FileReadFailure::None;
    std::string problem;  // what is wrong, when there are no contents ("is a FIFO, not a regular file")
};

// Reads a whole regular file of at most `maxBytes`. Anything else (a FIFO, /dev/zero, a folder) is
// refused without blocking or reading, saying what the path is.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// The size limit for the game's own text inputs: levels, play scripts, save records, settings.
inline constexpr std::size_t kMaxTextFileBytes = 64u << 20;

}  // namespace rn
