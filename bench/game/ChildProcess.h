#pragma once

#include <string>
#include <vector>

namespace rn::bench {

// A program run to its end in a process of its own.
struct ChildRun {
    bool exitedCleanly = false;  // exit status 0
    std::string output;          // what it wrote to its standard output
    long peakResidentKilobytes = 0;
};

// Runs argv[0] (a path) with the rest as its arguments; its standard error goes nowhere.
ChildRun RunChild(const std::vector<std::string>& argv);

}  // namespace rn::bench
