#include "engine/storage/DurableWrite.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace rn {
namespace {

constexpr const char* kTemporaryInfix = ".tmp-";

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

// Where a save lands: through a symbolic link to its target, so the linked record is the one
// that changes instead of the link being replaced by a copy beside it.
std::filesystem::path FinalTarget(std::filesystem::path path) {
    constexpr int kMaxLinks = 40;  // as the kernel allows, so a link loop ends
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            return path;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            return path;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// Keeps the mode a player gave the file; a new file gets the usual one.
mode_t ModeFor(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0644;
}

// Writes and flushes a temporary file of a name no other writer uses; on failure it is removed
// again. Returns its path, or an empty one.
std::filesystem::path WriteTemporary(const std::filesystem::path& path, std::string_view contents,
                                     std::string& error) {
    std::string name = path.string() + kTemporaryInfix + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    const std::filesystem::path temporary = name;
    if (fd < 0) {
        error = Describe("cannot create", temporary, errno);
        return {};
    }
    bool ok = ::fchmod(fd, ModeFor(path)) == 0;
    if (!ok) {
        error = Describe("cannot set the mode of", temporary, errno);
    } else if (!WriteAll(fd, contents)) {
        ok = false;
        error = Describe("cannot write", temporary, errno);
    } else if (::fsync(fd) != 0) {
        ok = false;
        error = Describe("cannot flush", temporary, errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Describe("cannot close", temporary, errno);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

}  // namespace

bool WriteFileDurably(const std::filesystem::path& link, std::string_view contents, std::string& error) {
    const std::filesystem::path path = FinalTarget(link);
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        error = "cannot create folder " + folder.string() + ": " + folderError.message();
        return false;
    }
    const std::filesystem::path temporary = WriteTemporary(path, contents, error);
    if (temporary.empty()) {
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe("cannot rename " + temporary.string() + " to", path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(folder, error);
}

void RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + kTemporaryInfix;
    const std::string older = path.filename().string() + ".tmp";  // the single name once used
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        if ((name.starts_with(prefix) || name == older) && entry.is_regular_file(typeError)) {
            std::filesystem::remove(entry.path(), typeError);
        }
    }
}

}  // namespace rn
