/*
 * Turns the results of a benchmark run into figures set against budgets, and gives them out as a
 * text table or as JSON. Results finds entries by benchmark name and aggregate, small helpers
 * reduce them to one figure each, and BudgetFigures holds the list of figures with their limits. A
 * figure whose benchmark failed or did not run has no value and carries the reason in its detail.
 * Names are read as a family, a slash and a case, as in GameSceneFrame/stress, so a renamed
 * benchmark must be renamed here too.
 */
#include "BudgetTable.h"

#include <algorithm>
#include <cstdio>

namespace rn::bench {
namespace {

constexpr const char* kStress = "stress";

// Rounds to a fixed number of decimals: 1.236 gives "1.24". snprintf cuts text that does not fit
// the buffer instead of writing past it.
std::string Format(double value, int decimals = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The part of a name after the family's "Family/".
std::string Case(const std::string& name) {
    // Splits at the first slash: "LevelLoad/01.json" gives "01.json", and a name without a slash
    // comes back whole.
    const std::size_t slash = name.find('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Holds a reference to the caller's vector and hands out pointers into it, so the vector must
// outlive this object and those pointers and must not change meanwhile.
class Results {
public:
    explicit Results(const std::vector<BenchResult>& results) : results_(results) {}

    // Both name and aggregate must match exactly, and the first match wins. Null means there is no
    // such entry, which callers have to check.
    const BenchResult* Find(const std::string& name, const std::string& aggregate) const {
        for (const BenchResult& result : results_) {
            if (result.name == name && result.aggregate == aggregate) {
                return &result;
            }
        }
        return nullptr;
    }
    // The family's cases but the stress field's.
    std::vector<const BenchResult*> ShippedCases(const std::string& family,
                                                 const std::string& aggregate) const {
        std::vector<const BenchResult*> cases;
        for (const BenchResult& result : results_) {
            // The slash belongs to the prefix: without it the family PeakMemory would also take in
            // PeakMemoryHeadless/w1.
            if (result.name.rfind(family + "/", 0) == 0 && Case(result.name) != kStress &&
                result.aggregate == aggregate) {
                cases.push_back(&result);
            }
        }
        return cases;
    }
    // The standard deviation of the repetitions a median came from, if they were several.
    std::optional<double> Spread(const BenchResult& median) const {
        // The deviation is a separate entry under the same name, its value held in the same
        // milliseconds field.
        const BenchResult* deviation = Find(median.name, "stddev");
        return deviation ? std::optional<double>(deviation->milliseconds) : std::nullopt;
    }
    // Why a figure has no value: the errors of its benchmarks, or that they did not run.
    std::string Missing(const std::string& namePrefix) const {
        // Takes a prefix, so a family name collects the errors of all its cases, joined by
        // semicolons. The search for the line in the text so far keeps a failure that several
        // repetitions report from being listed again.
        std::string why;
        for (const BenchResult& result : results_) {
            const std::string line = result.name + ": " + result.error;
            if (result.name.rfind(namePrefix, 0) == 0 && !result.error.empty() &&
                why.find(line) == std::string::npos) {
                why += (why.empty() ? "" : "; ") + line;
            }
        }
        return why.empty() ? "not run" : why;
    }

private:
    const std::vector<BenchResult>& results_;
};

// An absent counter reads as 0, so the comparisons and tables below need no check of their own.
double Counter(const BenchResult& result, const std::string& counter) {
    const auto found = result.counters.find(counter);
    return found == result.counters.end() ? 0.0 : found->second;
}

// The parts benchmarks time, in the order they happen.
constexpr const char* kPartOrder[] = {
    "read",        "validate",    "build_objects", "physics",     "navigation_mesh",  // a level load
    "exec",        "start_game",  "audio",         "controllers", "window",
    "renderer",    "first_frame", "present",  // a start
    "scene_build", "level_grid",              // the menu
};

// Each counter ending in _ms as "name 1.23 ms", in the order of kPartOrder, then any others.
std::string Parts(const BenchResult& result) {
    // Two passes: the first takes the known parts in their order, the second adds the remaining
    // timed counters in the map's order. With scene_build_ms = 1.5 and other_ms = 2 the text is
    // "scene build 1.50 ms, other 2.00 ms".
    std::vector<std::string> names;
    for (const char* part : kPartOrder) {
        if (result.counters.count(std::string(part) + "_ms")) {
            names.push_back(part);
        }
    }
    for (const auto& [counter, value] : result.counters) {
        // The length test comes first, as the position size() - 3 would wrap round for a shorter
        // name; it also turns away a counter called just "_ms".
        const bool timed = counter.size() > 3 && counter.compare(counter.size() - 3, 3, "_ms") == 0;
        const std::string name = timed ? counter.substr(0, counter.size() - 3) : "";
        if (timed && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    std::string parts;
    for (std::string name : names) {
        // Read before the underscores become spaces, since the counter is stored under the name
        // with underscores.
        const double value = Counter(result, name + "_ms");
        std::replace(name.begin(), name.end(), '_', ' ');
        parts += (parts.empty() ? "" : ", ") + name + " " + Format(value) + " ms";
    }
    return parts;
}

// Leaves value and spread empty and puts the reason where the detail would stand, so the table
// shows "-" with the cause beside it.
Figure Missing(std::string name, std::string unit, std::optional<double> budget, std::string why) {
    return {std::move(name), std::nullopt, std::nullopt, std::move(unit), budget, std::move(why)};
}

// The slowest shipped level's median of a family.
Figure SlowestShipped(const Results& results, const std::string& family, std::string name, double budget,
                      bool withParts) {
    const BenchResult* slowest = nullptr;
    for (const BenchResult* result : results.ShippedCases(family, "median")) {
        // Strictly greater, so the first of several equally slow levels is kept.
        if (!slowest || result->milliseconds > slowest->milliseconds) {
            slowest = result;
        }
    }
    if (!slowest) {
        return Missing(std::move(name), "ms", budget, results.Missing(family + "/"));
    }
    // Counts the levels that have a median, so one that failed is not among the number shown.
    const std::size_t levels = results.ShippedCases(family, "median").size();
    std::string detail = Case(slowest->name) + ", slowest of " + std::to_string(levels) + " levels";
    if (!slowest->label.empty()) {
        detail += " (" + slowest->label + ")";
    }
    // The breakdown is that of the slowest level alone, not a mean over the levels.
    if (withParts) {
        detail += ": " + Parts(*slowest);
    }
    return {std::move(name), slowest->milliseconds, results.Spread(*slowest), "ms", budget, detail};
}

// An empty detail asks for the breakdown into timed parts instead of a fixed text. A missing
// median becomes a figure with the reason, under the same name and budget.
Figure Median(const Results& results, const std::string& benchmark, std::string name,
              std::optional<double> budget, std::string detail) {
    const BenchResult* median = results.Find(benchmark, "median");
    if (!median) {
        return Missing(std::move(name), "ms", budget, results.Missing(benchmark));
    }
    return {std::move(name),
            median->milliseconds,
            results.Spread(*median),
            "ms",
            budget,
            detail.empty() ? Parts(*median) : detail};
}

// The most heap allocations per frame of any field: every C allocation (operator new's, Bullet's,
// the libraries'), the mean over all repetitions, so that one allocating run shows. Beside it the
// most of operator new's alone.
Figure MostAllocations(const Results& results, const std::string& family, const std::string& counter,
                       const std::string& mallocCounter, std::string name) {
    std::vector<const BenchResult*> cases = results.ShippedCases(family, "mean");
    // ShippedCases leaves the stress field out, but here it counts like any other field.
    if (const BenchResult* stress = results.Find(family + "/" + kStress, "mean")) {
        cases.push_back(stress);
    }
    // Dereferences what max_element returns, which is the end iterator for an empty range, so it
    // may be called only after the check for no cases below.
    const auto most = [&cases](const std::string& of) {
        return *std::max_element(
            cases.begin(), cases.end(),
            [&of](const BenchResult* a, const BenchResult* b) { return Counter(*a, of) < Counter(*b, of); });
    };
    if (cases.empty()) {
        return Missing(std::move(name), "allocs", 0.0, results.Missing(family + "/"));
    }
    // The two maxima are sought separately and may lie in different fields, which is why the
    // detail names a case for each. The figure's value is the count of C allocations; operator
    // new's count appears in the detail only.
    const BenchResult* mallocs = most(mallocCounter);
    const BenchResult* news = most(counter);
    return {std::move(name),
            Counter(*mallocs, mallocCounter),
            std::nullopt,
            "allocs",
            0.0,
            "every C allocation (Bullet's, the libraries', operator new's), most in " + Case(mallocs->name) +
                " of " + std::to_string(cases.size()) +
                " fields (mean of all frames); operator new alone: most " +
                Format(Counter(*news, counter), 4) + " in " + Case(news->name)};
}

// How much a frame grows from one field to the next with twice the guards.
Figure Growth(const Results& results, const std::string& from, const std::string& to, double budget) {
    // Both arguments are full benchmark names, and the value is the ratio of their medians: 0.10
    // ms growing to 0.19 ms gives 1.90 x, inside a budget of 2.05.
    std::string name = "frame growth, guard field " + Case(from) + " -> " + Case(to);
    const BenchResult* smaller = results.Find(from, "median");
    const BenchResult* larger = results.Find(to, "median");
    // The smaller median is the divisor, so zero or less counts as missing. The reason is looked
    // up under the larger field when the smaller one has a result, else under the smaller.
    if (!smaller || !larger || smaller->milliseconds <= 0.0) {
        return Missing(std::move(name), "x", budget, results.Missing(smaller ? to : from));
    }
    return {std::move(name), larger->milliseconds / smaller->milliseconds, std::nullopt, "x",
            budget,          "twice the guards on the same field"};
}

// The value is the counter peak_rss_mb of the median entry, not its time, so no spread is given:
// the deviation entry is read for times.
Figure Memory(const Results& results, const std::string& benchmark, std::string name,
              std::optional<double> budget) {
    const BenchResult* median = results.Find(benchmark, "median");
    if (!median) {
        return Missing(std::move(name), "MB", budget, results.Missing(benchmark));
    }
    return {std::move(name), Counter(*median, "peak_rss_mb"),       std::nullopt, "MB",
            budget,          Case(benchmark) + ", " + median->label};
}

// The shipped level whose game held the most memory.
Figure LargestMemory(const Results& results, std::string name, double budget) {
    // Checked for emptiness before max_element, whose result is dereferenced straight away.
    const std::vector<const BenchResult*> levels = results.ShippedCases("PeakMemory", "median");
    if (levels.empty()) {
        return Missing(std::move(name), "MB", budget, results.Missing("PeakMemory/"));
    }
    const BenchResult* largest =
        *std::max_element(levels.begin(), levels.end(), [](const BenchResult* a, const BenchResult* b) {
            return Counter(*a, "peak_rss_mb") < Counter(*b, "peak_rss_mb");
        });
    return {std::move(name),
            Counter(*largest, "peak_rss_mb"),
            std::nullopt,
            "MB",
            budget,
            Case(largest->name) + ", largest of " + std::to_string(levels.size()) + " levels (" +
                largest->label + ", in the game's window)"};
}

std::vector<Figure> RenderFigures(const Results& results) {
    // Returns in its first pass, so the loop just means "the first render case, if there is one".
    // Draw calls carry no budget and are shown for information.
    for (const BenchResult* render : results.ShippedCases("RenderFrame", "median")) {
        const std::string where = Case(render->name) + " (typical level), " + render->label + ", " +
                                  Format(Counter(*render, "width"), 0) + "x" +
                                  Format(Counter(*render, "height"), 0);
        return {
            {"render frame, typical level", render->milliseconds, results.Spread(*render), "ms", 16.0, where},
            {"draw calls, typical level", Counter(*render, "draw_calls"), std::nullopt, "calls", std::nullopt,
             Format(Counter(*render, "triangles"), 0) + " triangles"}};
    }
    // With no render result there is a row for the frame time alone; the draw calls get none.
    return {Missing("render frame, typical level", "ms", 16.0, results.Missing("RenderFrame/"))};
}

}  // namespace

// The order of this list is the order of the rows. Each budget is in the unit of its figure (ms, x
// or MB), and nullopt marks a figure that is reported but not judged. The allocation figures take
// no limit here, as MostAllocations sets theirs to 0. The results passed in need to live only for
// this call, since a figure keeps copies of its texts and numbers.
std::vector<Figure> BudgetFigures(const std::vector<BenchResult>& all) {
    const Results results(all);
    std::vector<Figure> figures = {
        SlowestShipped(results, "GameSceneFrame", "game-scene frame, heaviest shipped level", 0.25, false),
        Median(results, "GameSceneFrame/stress", "game-scene frame, stress field", 2.0,
               "while the ninja aims"),
        MostAllocations(results, "GameSceneFrame", "allocs_per_frame", "mallocs_per_frame",
                        "allocations per steady frame, aiming"),
        Median(results, "GuardFieldFrame/w1", "game-scene frame, W1 field (8 guards)", 0.04,
               "while the ninja aims"),
        Median(results, "GuardFieldFrame/guards-16", "game-scene frame, 16 guards", std::nullopt, ""),
        Median(results, "GuardFieldFrame/guards-32", "game-scene frame, 32 guards", std::nullopt, ""),
        Median(results, "GuardFieldFrame/guards-64", "game-scene frame, 64 guards", std::nullopt, ""),
        Median(results, "GuardFieldFrame/guards-128", "game-scene frame, 128 guards", 0.25, ""),
        Growth(results, "GuardFieldFrame/guards-32", "GuardFieldFrame/guards-64", 2.05),
        Growth(results, "GuardFieldFrame/guards-64", "GuardFieldFrame/guards-128", 2.05),
        MostAllocations(results, "GuardFieldFrame", "allocs_per_frame", "mallocs_per_frame",
                        "allocations per steady frame, guard fields"),
        MostAllocations(results, "DashingFrame", "allocs_per_steady_frame", "mallocs_per_steady_frame",
                        "allocations per steady frame, dashing"),
        SlowestShipped(results, "LevelLoad", "level load, slowest shipped level", 30.0, true),
        Median(results, "LevelLoad/stress", "level load, stress field", 200.0, ""),
        SlowestShipped(results, "FirstLevelLoad", "first level load, slowest shipped level", 30.0, true),
        Median(results, "FirstLevelLoad/stress", "first level load, stress field", 200.0, ""),
        Median(results, "MenuBuild/30_levels", "menu build, 30 levels", std::nullopt, ""),
        Median(results, "StartUpToFirstFrame", "start-up to first frame", 300.0, ""),
    };
    figures.push_back(LargestMemory(results, "peak RSS, heaviest shipped level", 150.0));
    figures.push_back(Memory(results, "PeakMemory/stress", "peak RSS, stress field", std::nullopt));
    figures.push_back(Memory(results, "PeakMemoryHeadless/w1", "peak RSS headless, W1 field", 32.0));
    // The returned vector lives until the loop ends, so its figures can be moved out instead of
    // copied.
    for (Figure& figure : RenderFigures(results)) {
        figures.push_back(std::move(figure));
    }
    return figures;
}

void PrintBudgetTable(const std::vector<Figure>& figures, std::ostream& out) {
    char line[512];
    // The column widths are repeated in the row format below; change both together or the headings
    // drift off their columns.
    std::snprintf(line, sizeof line, "%-42s %22s %12s  %-6s %s\n", "figure", "median +-sd", "budget",
                  "result", "where / parts");
    out << line;
    for (const Figure& figure : figures) {
        // Counts below one in a hundred frames still show.
        const int decimals = figure.unit == "allocs" ? 4 : 2;
        std::string value = figure.value ? Format(*figure.value, decimals) + " " + figure.unit : "-";
        if (figure.spread) {
            // One decimal more than the value, so that a small spread does not round to zero:
            // "0.21 ms +-0.004".
            value += " +-" + Format(*figure.spread, decimals + 1);
        }
        const std::string budget = figure.budget ? "<= " + Format(*figure.budget) + " " + figure.unit : "-";
        // A figure without a budget is "info" whatever its value; Passes is asked only when there
        // is a limit.
        const char* result = !figure.budget ? "info" : figure.Passes() ? "pass" : "FAIL";
        std::snprintf(line, sizeof line, "%-42s %22s %12s  %-6s %s\n", figure.name.c_str(), value.c_str(),
                      budget.c_str(), result, figure.detail.c_str());
        out << line;
    }
}

// Absent values, spreads and budgets are written as null, so every figure has the same keys.
// Benchmark entries vary instead: a failed one has just its name and error, and a label appears
// only when it is not empty.
nlohmann::json ResultsJson(const std::vector<Figure>& figures, const std::vector<BenchResult>& results,
                           const nlohmann::json& machine) {
    // Both lists start as arrays, so they are present in the output even when a run gave nothing
    // to put in them.
    nlohmann::json json = {
        {"machine", machine}, {"figures", nlohmann::json::array()}, {"benchmarks", nlohmann::json::array()}};
    for (const Figure& figure : figures) {
        json["figures"].push_back(
            {{"figure", figure.name},
             {"median", figure.value ? nlohmann::json(*figure.value) : nlohmann::json()},
             {"spread", figure.spread ? nlohmann::json(*figure.spread) : nlohmann::json()},
             {"unit", figure.unit},
             {"budget", figure.budget ? nlohmann::json(*figure.budget) : nlohmann::json()},
             {"result", !figure.budget    ? "info"
                        : figure.Passes() ? "pass"
                                          : "fail"},
             {"detail", figure.detail}});
    }
    for (const BenchResult& result : results) {
        // The doubled braces make an object with one key; a single pair would make an array of two
        // strings.
        nlohmann::json entry = {{"name", result.name}};
        if (!result.error.empty()) {
            entry["error"] = result.error;
        } else {
            entry["aggregate"] = result.aggregate;
            entry["real_time_ms"] = result.milliseconds;
            entry["counters"] = result.counters;
            if (!result.label.empty()) {
                entry["label"] = result.label;
            }
        }
        json["benchmarks"].push_back(entry);
    }
    return json;
}

}  // namespace rn::bench
