#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace rn::bench {

// One aggregate of a benchmark's repetitions ("median", "mean"), or the error that stopped it.
struct BenchResult {
    std::string name;       // as registered: "GameSceneFrame/01.json"
    std::string aggregate;  // empty for an error
    double milliseconds = 0.0;
    std::map<std::string, double> counters;
    std::string label;
    std::string error;
};

// A figure of the game's budget sheet: what was measured, against what it may cost.
struct Figure {
    std::string name;
    std::optional<double> value;   // none when its benchmark did not run or failed
    std::optional<double> spread;  // the repetitions' standard deviation, where there were several
    std::string unit;
    std::optional<double> budget;  // none for a figure kept for information
    std::string detail;            // where it was measured, its parts, or why it is missing

    bool Passes() const { return value && budget && *value <= *budget; }
};

// The figures, from the results of a whole run of this program.
std::vector<Figure> BudgetFigures(const std::vector<BenchResult>& results);

// One line a figure: figure, median, budget, pass or fail.
void PrintBudgetTable(const std::vector<Figure>& figures, std::ostream& out);

nlohmann::json ResultsJson(const std::vector<Figure>& figures, const std::vector<BenchResult>& results,
                           const nlohmann::json& machine);

}  // namespace rn::bench
