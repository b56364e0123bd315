/*
 * Starts a child with its stdout and stderr on two pipes, reads both together until both have
 * ended, and only then waits for the child and takes its exit status. Waiting first could hang,
 * because a child that fills a pipe blocks until someone reads it.
 */
#include "RunProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace rn::test {
namespace {

// Makes one read of at most 4096 bytes; end of file and a read error both clear the flag that
// keeps the caller's loop going.
void DrainInto(int fd, std::string& out, bool& open) {
    char buffer[4096];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
        out.append(buffer, static_cast<size_t>(count));
    } else {
        open = false;
    }
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment) {
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        // Done in the child, so the caller's own environment stays as it was.
        for (const auto& [name, value] : environment) {
            if (value.empty()) {
                unsetenv(name.c_str());
            } else {
                setenv(name.c_str(), value.c_str(), 1);
            }
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; the caller then sees exit code 127.
        _exit(127);
    }
    // While the parent held a write end open, its reads would never reach end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    ProcessResult result;
    bool outOpen = true;
    bool errOpen = true;
    while (outOpen || errOpen) {
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        poll(fds, 2, -1);
        // A pipe closed with nothing left to read may report POLLHUP without POLLIN.
        if (outOpen && (fds[0].revents & (POLLIN | POLLHUP))) {
            DrainInto(outPipe[0], result.out, outOpen);
        }
        if (errOpen && (fds[1].revents & (POLLIN | POLLHUP))) {
            DrainInto(errPipe[0], result.err, errOpen);
        }
    }
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

ProcessResult RunGame(const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment) {
    return RunProcess(RN_APP_PATH, arguments, environment);
}

}  // namespace rn::test
