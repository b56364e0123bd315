#pragma once

#include <benchmark/benchmark.h>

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

// This program's own file, to start it again as a child; empty when it cannot be found.
std::string ThisProgram();

// Whether this run is a child started as `program <flag> <argument>`.
bool IsChildRun(int argc, char** argv, const char* flag);

// A benchmark whose every repetition is one run of a child, timed by hand in milliseconds.
void RunsInChildren(benchmark::internal::Benchmark* benchmark, int repetitions);

}  // namespace rn::bench
