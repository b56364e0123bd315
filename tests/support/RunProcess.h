#pragma once

#include <map>
#include <string>
#include <vector>

namespace rn::test {

struct ProcessResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs a program with extra environment settings (an empty value unsets the variable) and
// collects what it prints. No shell is involved.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment = {});

// Starts the built game without waiting for it; what it prints goes to `output`. Returns its
// process id, for waitpid or kill.
int StartGame(const std::vector<std::string>& arguments, const std::string& output,
              const std::map<std::string, std::string>& environment = {});

// Runs the built game executable.
ProcessResult RunGame(const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment = {});

}  // namespace rn::test
