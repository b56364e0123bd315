/*
 * Replaces a file by way of a temporary one. WriteFileDurably makes the folder, lets
 * WriteTemporary write and flush the contents, renames the result over the target and ends with
 * SyncFolder. The order matters: renaming before the flush could leave the new name on incomplete
 * data after a power loss.
 */
#include "engine/storage/DurableWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace rn {
namespace {

std::string Describe(std::string_view step, const std::filesystem::path& path, int errorNumber) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errorNumber);
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        // write may take only part of the data, so the loop goes on with the rest.
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written; try again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open folder", folder, errno);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    // Saved at once, because close can change errno before the message is built.
    const int syncError = errno;
    ::close(fd);
    if (!synced) {
        error = Describe("cannot flush folder", folder, syncError);
    }
    return synced;
}

// Writes and flushes the temporary file; on failure it is removed again.
bool WriteTemporary(const std::filesystem::path& temporary, std::string_view contents, std::string& error) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe("cannot create", temporary, errno);
        return false;
    }
    bool ok = WriteAll(fd, contents);
    if (!ok) {
        error = Describe("cannot write", temporary, errno);
    } else if (::fsync(fd) != 0) {
        ok = false;
        error = Describe("cannot flush", temporary, errno);
    }
    // The descriptor is closed in either case, but an earlier error keeps its message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Describe("cannot close", temporary, errno);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

}  // namespace

bool WriteFileDurably(const std::filesystem::path& path, std::string_view contents, std::string& error) {
    // A bare file name has an empty parent, which stands for the current folder.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        error = "cannot create folder " + folder.string() + ": " + folderError.message();
        return false;
    }
    std::filesystem::path temporary = path;
    // Staying in the same folder keeps the rename within one file system, which an atomic
    // replacement needs.
    temporary += ".tmp";
    if (!WriteTemporary(temporary, contents, error)) {
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe("cannot rename " + temporary.string() + " to", path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself changes the folder, so it survives a power loss only once the folder is
    // flushed.
    return SyncFolder(folder, error);
}

}  // namespace rn
