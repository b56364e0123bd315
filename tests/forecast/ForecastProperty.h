#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// One seeded trial on a shipped level: the ninja dropped at a random spot, turned to a random
// heading, the forecast read and the dash run. Headless, in a game of its own.
namespace forecast_test {

enum class Verdict {
    Compared,   // the forecast's strikes were held against the dash's
    Unplaced,   // no spot the ninja may stand on was found
    Disturbed,  // the alarm or a noise changed the guards during the dash: nothing to hold
};

struct Trial {
    std::string level;
    std::uint32_t seed = 0;
    float x = 0.0f;
    float z = 0.0f;
    float yaw = 0.0f;
    Verdict verdict = Verdict::Unplaced;
    std::set<std::string> forecast;  // guards the forecast is sure are struck
    std::set<std::string> struck;    // guards the dash struck, likely ones left out of both
    std::string stop;                // how the forecast says the dash ends
    std::string happened;            // what the game told while the dash ran

    std::string Describe() const;
};

Trial RunTrial(const std::string& level, std::uint32_t seed);

}  // namespace forecast_test
