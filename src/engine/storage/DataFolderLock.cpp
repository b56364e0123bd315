/*
 * Holds an exclusive flock on a file in the data folder for as long as its descriptor stays open.
 * Take opens and locks the file, then gives the descriptor to a DataFolderLock, whose destructor
 * closes it and so releases the lock.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rn {

DataFolderLock::Outcome DataFolderLock::Take(const std::filesystem::path& folder,
                                             std::optional<DataFolderLock>& lock, std::string& error) {
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        error = "cannot create data folder " + folder.string() + ": " + folderError.message();
        return Outcome::Failed;
    }
    const std::filesystem::path file = folder / kFileName;
    // Close-on-exec, so a program the game starts does not keep the folder locked after it.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may overwrite errno before the message is built.
        const int lockError = errno;
        // A signal interrupted the call, which says nothing about the lock, so it is tried again.
        if (lockError == EINTR) {
            continue;
        }
        ::close(fd);
        if (lockError == EWOULDBLOCK) {
            error = "the game is already running with data folder " + folder.string() +
                    " (another game holds " + file.string() +
                    "); close it first, or give this one another folder with --data-dir";
            return Outcome::HeldByAnother;
        }
        error = "cannot lock " + file.string() + ": " + std::strerror(lockError);
        return Outcome::Failed;
    }
    // The temporary is moved from and left with -1, so its destructor does not close the
    // descriptor now held in `lock`.
    lock.emplace(DataFolderLock(fd));
    return Outcome::Taken;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace rn
