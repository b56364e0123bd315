#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace rn::test {
namespace {

constexpr int kStartMilliseconds = 10000;

}  // namespace

VirtualDisplay::VirtualDisplay() {
    // Xvfb picks a free display itself and writes its number to -displayfd once it listens.
    // Close-on-exec, so games started meanwhile from other threads do not hold the pipe open; the
    // child clears it on its own end. Everything the child needs is made before the fork, which
    // may happen while other threads hold allocator locks.
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error_ = "pipe failed";
        return;
    }
    const std::string fd = std::to_string(ready[1]);
    server_ = fork();
    if (server_ < 0) {
        error_ = "fork failed";
        return;
    }
    if (server_ == 0) {
        fcntl(ready[1], F_SETFD, 0);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string number;
    pollfd waiting{ready[0], POLLIN, 0};
    while (poll(&waiting, 1, kStartMilliseconds) > 0) {
        char c = 0;
        if (read(ready[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(ready[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start (is the xvfb package installed?)";
        return;
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        int status = 0;
        // Reaps the server, trying again when a signal interrupts the wait.
        while (waitpid(server_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

}  // namespace rn::test
