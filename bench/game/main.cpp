// The game's budget sheet: every benchmark of this folder, then one table of the figures against
// their budgets. `--results=FILE` also writes the table and every aggregate as JSON.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "Benchmarks.h"
#include "BudgetTable.h"

namespace {

// The equals sign is part of the flag, so only the joined form matches. With a space before the
// file name, the argument stays in the list and the run ends as unrecognized.
constexpr const char* kResultsFlag = "--results=";

// Each run reports its time in the unit its benchmark chose, so figures are brought to one unit
// before they are compared: 2,500,000 ns becomes 2.5.
double Milliseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return value * 1e-6;
        case benchmark::kMicrosecond:
            return value * 1e-3;
        case benchmark::kMillisecond:
            return value;
        case benchmark::kSecond:
            return value * 1e3;
    }
    // Reached only by a value outside the four units, which comes back unscaled. Without a default
    // case the compiler can warn about an enumerator the switch lacks.
    return value;
}

// Prints as the console reporter does and keeps what the table needs.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // With 5 repetitions, the five single runs are left out of the results and their aggregates
    // kept. A failed run is kept whatever its kind, with only its name and error filled in.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            rn::bench::BenchResult result;
            // The library keeps a benchmark's arguments and settings in other fields of run_name,
            // so they are not part of this name.
            result.name = run.run_name.function_name;
            if (run.error_occurred) {
                result.error = run.error_message;
            } else if (run.run_type == Run::RT_Aggregate || run.repetitions == 1) {
                // A benchmark run once is its own median.
                result.aggregate = run.run_type == Run::RT_Aggregate ? run.aggregate_name : "median";
                // The adjusted time is per iteration and already scaled to the run's own unit, so
                // that same unit must go into the conversion.
                result.milliseconds = Milliseconds(run.GetAdjustedRealTime(), run.time_unit);
                for (const auto& [name, counter] : run.counters) {
                    result.counters[name] = counter.value;
                }
                result.label = run.report_label;
            } else {
                continue;
            }
            results_.push_back(std::move(result));
        }
        // The base class gets the whole batch, including the repetitions skipped above, so the
        // console still shows them.
        ConsoleReporter::ReportRuns(runs);
    }
    const std::vector<rn::bench::BenchResult>& results() const { return results_; }

private:
    std::vector<rn::bench::BenchResult> results_;
};

// Load over the last 1, 5 and 15 minutes, or JSON null when the system cannot supply all three
// samples.
nlohmann::json LoadAverage() {
    double load[3] = {0.0, 0.0, 0.0};
    if (getloadavg(load, 3) != 3) {
        return nullptr;
    }
    return {load[0], load[1], load[2]};
}

std::string CpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    const std::string key = "model name";
    for (std::string line; std::getline(cpuinfo, line);) {
        // Searching backwards from position 0 can match only at the start of the line. The first
        // match is returned, so on a machine with several processors the first one listed gives
        // the name.
        if (line.rfind(key, 0) == 0 && line.find(':') != std::string::npos) {
            return line.substr(line.find(':') + 2);
        }
    }
    return "unknown";
}

// UTC, as the closing Z says, so times from machines in different zones compare directly. The text
// takes 20 characters and its terminator, well within the 32.
std::string Now() {
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
    return text;
}

// Takes --results=FILE out of the arguments, so the benchmark library does not refuse it.
std::optional<std::string> TakeResultsFile(int& argc, char** argv) {
    std::optional<std::string> file;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kResultsFlag, std::strlen(kResultsFlag)) == 0) {
            // A repeated flag overwrites the earlier file, so the last one counts.
            file = argv[i] + std::strlen(kResultsFlag);
        } else {
            // Kept arguments move down in place. The write position starts after the program name
            // and never passes the read position, so no unread argument is overwritten.
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    // The child checks come before anything else: a child must do its one measured job and exit,
    // without its flag reaching the benchmark library or the whole suite being registered.
    if (rn::bench::IsFirstFrameChild(argc, argv)) {
        return rn::bench::RunFirstFrameChild(argv);
    }
    if (rn::bench::IsFirstLoadChild(argc, argv)) {
        return rn::bench::RunFirstLoadChild(argv);
    }
    const std::optional<std::string> resultsFile = TakeResultsFile(argc, argv);
    // Initialize removes the flags the library knows, so whatever is left after it and
    // TakeResultsFile is a mistake and ends the run with 2.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    try {
        rn::bench::RegisterGameFrameBenchmarks();
        rn::bench::RegisterLevelLoadBenchmarks();
        rn::bench::RegisterMenuBenchmarks();
        rn::bench::RegisterStartUpBenchmarks();
        rn::bench::RegisterPeakMemoryBenchmarks();
        rn::bench::RegisterRenderBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "bench_game: " << error.what() << '\n';
        return 1;
    }
    // Sampled before the benchmarks run, because they raise the load themselves; the closing load
    // and time are added after the last one.
    nlohmann::json machine = {{"started", Now()},
                              {"cpu_model", CpuModel()},
                              {"cpus", benchmark::CPUInfo::Get().num_cpus},
                              {"load_average_at_start", LoadAverage()}};
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    machine["load_average_at_end"] = LoadAverage();
    machine["finished"] = Now();

    const std::vector<rn::bench::Figure> figures = rn::bench::BudgetFigures(reporter.results());
    std::cout << '\n';
    rn::bench::PrintBudgetTable(figures, std::cout);
    // Taking the model out as a string prints it without the quotes JSON would add.
    std::cout << "machine: " << machine["cpu_model"].get<std::string>() << ", " << machine["cpus"]
              << " cpus, load average " << machine["load_average_at_start"] << " at the start, "
              << machine["load_average_at_end"] << " at the end\n";
    if (resultsFile) {
        nlohmann::json results = rn::bench::ResultsJson(figures, reporter.results(), machine);
        // The browser build's figures come from bench/web/measure.mjs into the same file.
        if (std::ifstream previous(*resultsFile); previous) {
            // With exceptions off, broken JSON gives a discarded value that is not an object, so a
            // damaged old file is simply replaced.
            const nlohmann::json old = nlohmann::json::parse(previous, nullptr, false);
            if (old.is_object() && old.contains("web")) {
                results["web"] = old["web"];
            }
        }
        // Opening for output empties the file, so the old web figures must have been read by now.
        std::ofstream out(*resultsFile);
        out << results.dump(2) << '\n';
        if (!out) {
            std::cerr << "bench_game: cannot write " << *resultsFile << '\n';
            return 1;
        }
    }
    // Figures over budget do not change the exit code here; they show in the table.
    return 0;
}
