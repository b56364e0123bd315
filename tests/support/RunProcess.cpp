/*
 * Starts child processes with a changed environment and either collects their output or sends it
 * to a file. PreparedExec builds the argument and environment arrays in the parent, so that after
 * the fork the child just redirects its output and calls Exec. RunProcess reads both pipes until
 * they end and then reaps the child; StartGame returns at once and leaves the reaping to its
 * caller.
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

// Makes one read per call, after poll has reported the descriptor ready. Data left in the pipe
// after the writer hangs up still arrives first; a count of 0 (end of stream) or below (error)
// clears `open`.
void DrainInto(int fd, std::string& out, bool& open) {
    char buffer[4096];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
        out.append(buffer, static_cast<size_t>(count));
    } else {
        open = false;
    }
}

// The child's environment, made before the fork: between fork and exec a threaded process may only
// make exec-safe calls, and setenv allocates.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Compares the name before '=': "HOME=/root" is looked up as "HOME". Dropping changed
        // names here keeps the loop below from adding a second entry for them.
        if (!changes.contains(text.substr(0, text.find('=')))) {
            entries.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) {
            entries.push_back(name + "=" + value);
        }
    }
    return entries;
}

// The pointers lead into the strings of `texts`, so they hold only while that vector and its
// strings stay unchanged. execve needs the closing null to find the end.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// A program with its arguments and environment, all made before the fork.
class PreparedExec {
public:
    PreparedExec(const std::string& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment)
        : argumentTexts_(1, program), environmentTexts_(ChildEnvironment(environment)) {
        argumentTexts_.insert(argumentTexts_.end(), arguments.begin(), arguments.end());
        // Taken after the insert, since a growing vector moves its strings and would leave earlier
        // pointers dangling.
        argv_ = Pointers(argumentTexts_);
        envp_ = Pointers(environmentTexts_);
    }
    // Only exec-safe calls from here: it runs in the forked child.
    [[noreturn]] void Exec() const {
        execve(argv_[0], argv_.data(), envp_.data());
        // Reached only when execve fails. 127 is the shell's code for a command not found, and
        // _exit avoids running the parent's exit handlers in the child.
        _exit(127);
    }

private:
    std::vector<std::string> argumentTexts_;
    std::vector<std::string> environmentTexts_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
};

}  // namespace

// execve does not search PATH, so `program` has to be a path. A program that cannot be executed
// shows up as exit code 127, not as an exception.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment) {
    const PreparedExec command(program, arguments, environment);
    int outPipe[2];
    int errPipe[2];
    // Close-on-exec, so a game started from another thread at the same time does not hold them open.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        // The descriptors dup2 makes do not inherit close-on-exec, so these two stay open in the
        // new program while the pipe ends close.
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        command.Exec();
    }
    // The parent must give up its write ends, or the pipes would never report end of stream and
    // the loop would not finish.
    close(outPipe[1]);
    close(errPipe[1]);
    ProcessResult result;
    bool outOpen = true;
    bool errOpen = true;
    // Both streams are read in turn as they fill. Reading one to its end first could hang, with
    // the child blocked on the other full pipe.
    while (outOpen || errOpen) {
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        poll(fds, 2, -1);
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

int StartGame(const std::vector<std::string>& arguments, const std::string& output,
              const std::map<std::string, std::string>& environment) {
    const PreparedExec command(RN_APP_PATH, arguments, environment);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        throw std::runtime_error("cannot open " + output);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out, STDOUT_FILENO);
        // Both streams share one open file and so one offset, which keeps them from overwriting
        // each other.
        dup2(out, STDERR_FILENO);
        command.Exec();
    }
    // Closed before the fork result is checked, so the descriptor is released on failure too.
    close(out);
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    return pid;
}

ProcessResult RunGame(const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment) {
    return RunProcess(RN_APP_PATH, arguments, environment);
}

}  // namespace rn::test
