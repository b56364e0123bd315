/*
 * Reads a whole file into memory under a size limit, working on one open descriptor throughout.
 * The type and size are checked before the first read, and the limit is applied again to each
 * chunk. A failure comes back as a category for the caller to act on, plus a phrase that continues
 * a sentence starting with the path.
 */
#include "engine/storage/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rn {
namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

FileRead Failed(FileReadFailure failure, const std::string& problem) {
    return {std::nullopt, failure, problem};
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so a FIFO with no writer does not hold the open; the type is checked on the
    // opened file, so a swap between check and open cannot slip past.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return Failed(FileReadFailure::CannotOpen, std::string("cannot be opened: ") + std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const std::string kind = KindOf(info.st_mode);
        ::close(fd);
        return Failed(FileReadFailure::NotRegular, "is " + kind + ", not a regular file");
    }
    // A file of exactly maxBytes is accepted. The size is only a first filter: files under /proc,
    // for example, report 0 and are limited by the loop.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return Failed(FileReadFailure::TooLarge, "is " + std::to_string(info.st_size) +
                                                     " bytes, more than the " + std::to_string(maxBytes) +
                                                     " allowed");
    }
    std::string contents;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is simply repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // Saved first, because close may overwrite errno.
            const int readError = errno;
            ::close(fd);
            return Failed(FileReadFailure::CannotRead,
                          std::string("cannot be read: ") + std::strerror(readError));
        }
        if (got == 0) {
            break;
        }
        // The file may grow while it is read.
        if (contents.size() + static_cast<std::size_t>(got) > maxBytes) {
            ::close(fd);
            return Failed(FileReadFailure::TooLarge,
                          "is more than the " + std::to_string(maxBytes) + " bytes allowed");
        }
        // Only the bytes received are appended, since a read may return less than the buffer
        // holds.
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return {std::move(contents), FileReadFailure::None, {}};
}

}  // namespace rn
