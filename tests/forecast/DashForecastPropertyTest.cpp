#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ForecastProperty.h"

// For every shipped level, seeded random drops and headings: the guards the aim marks as struck
// are the guards the dash strikes.
namespace forecast_test {
namespace {

// Trials run until this many could be compared, or the seeds run out.
constexpr int kComparedPerLevel = 20;
constexpr std::uint32_t kMostSeeds = 80;

std::vector<std::string> ShippedLevels() {
    std::vector<std::string> levels;
    for (int level = 1; level <= 30; ++level) {
        levels.push_back((level < 10 ? "0" : "") + std::to_string(level) + ".json");
    }
    return levels;
}

class EveryLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryLevel, TheGuardsMarkedAreTheGuardsTheDashStrikes) {
    int compared = 0;
    int striking = 0;
    int unplaced = 0;
    int disturbed = 0;
    for (std::uint32_t seed = 1; seed <= kMostSeeds && compared < kComparedPerLevel; ++seed) {
        const Trial trial = RunTrial(GetParam(), seed);
        unplaced += trial.verdict == Verdict::Unplaced ? 1 : 0;
        disturbed += trial.verdict == Verdict::Disturbed ? 1 : 0;
        if (trial.verdict != Verdict::Compared) {
            continue;
        }
        ++compared;
        striking += trial.struck.empty() ? 0 : 1;
        EXPECT_EQ(trial.forecast, trial.struck) << trial.Describe();
    }
    // Too few undisturbed dashes would prove nothing.
    EXPECT_EQ(compared, kComparedPerLevel)
        << unplaced << " drops refused, " << disturbed << " dashes disturbed";
    RecordProperty("compared", compared);
    RecordProperty("striking", striking);
    RecordProperty("unplaced", unplaced);
    RecordProperty("disturbed", disturbed);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return "Level" + info.param.substr(0, 2); });

}  // namespace
}  // namespace forecast_test
