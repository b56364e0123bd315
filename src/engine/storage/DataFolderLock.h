#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rn {

// Keeps a second game off a data folder while this one runs: each would save its own copy of the
// record over the other's, and purchases made in one would vanish. The lock is advisory (flock on
// <folder>/game.lock), so the kernel drops it with the process, however that ends.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "game.lock";

    enum class Outcome { Taken, HeldByAnother, Failed };

    // Creates the folder if needed and takes its lock without waiting. On anything but Taken,
    // `error` says why.
    static Outcome Take(const std::filesystem::path& folder, std::optional<DataFolderLock>& lock,
                        std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace rn
