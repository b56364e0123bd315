/*
 * Builds level texts around a small walled yard, parses them and checks which design warnings
 * LevelWarnings raises. The table sets cases that deserve a warning beside close variants that do
 * not, so both a missed warning and a false alarm fail. Two further tests check that warnings are
 * printed by the level check without failing it, and that the game's own numbered levels raise
 * none.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "game/level/LevelCatalogue.h"
#include "game/scenes/LevelCheck.h"
#include "game/level/LevelParser.h"
#include "game/scenes/LevelWarnings.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A walled 12 by 12 yard; each case adds its own pieces after the walls.
std::string Yard(const std::string& extra,
                 const std::string& ground = R"({"position": [0, -0.5, 0], "size": [12, 1, 12]})") {
    // The walls' inner faces lie at 6.25 - 0.25 = 6, flush with the edge of the 12 by 12 ground.
    // Ground pieces go inside the list's brackets, separated by commas when there are several. The
    // extra text follows the closed wall list, so it must bring its own leading comma, and the
    // final brace is added here.
    return R"({"environment": "Day", "hint": "A walled yard.", "ground": [)" + ground + R"(],
        "walls": [{"position": [0, 1, 6.25], "size": [12.5, 2, 0.5]}, {"position": [0, 1, -6.25], "size": [12.5, 2, 0.5]},
                  {"position": [6.25, 1, 0], "size": [0.5, 2, 12]}, {"position": [-6.25, 1, 0], "size": [0.5, 2, 12]}])" +
           extra + "}";
}

std::vector<std::string> WarningsOf(const std::string& text) {
    const LevelLoad load = ParseLevel(text, std::filesystem::temp_directory_path(), "w.json");
    // A function that returns a value cannot use ASSERT, so a text that fails to parse is recorded
    // as a failure here and an empty list is returned instead of dereferencing a missing level.
    EXPECT_TRUE(load.level) << (load.errors.empty() ? "" : load.errors.front());
    return load.level ? LevelWarnings(*load.level) : std::vector<std::string>{};
}

struct Case {
    const char* name;
    std::string level;
    const char* warning;  // a part of the one warning expected, or null for none
};

// GoogleTest finds this by argument lookup and prints the level text when a case fails, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.level;
}

class Warnings : public ::testing::TestWithParam<Case> {};

TEST_P(Warnings, AreRaisedOnlyWhereTheLevelMeritsThem) {
    const std::vector<std::string> warnings = WarningsOf(GetParam().level);
    if (GetParam().warning) {
        // Exactly one warning has to come out; a second one, even a sensible one, fails the case.
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(GetParam().warning)));
    } else {
        EXPECT_THAT(warnings, IsEmpty());
    }
}

// The two stand 8 apart, well beyond the sight of 3.0 quoted in the table below, so neither starts
// in the other's view and the pair adds no warning of its own.
const std::string kTwoIdleGuards = R"(, "guards": [{"position": [-4, 0, 4]}, {"position": [4, 0, 4]}])";

INSTANTIATE_TEST_SUITE_P(
    Cases, Warnings,
    ::testing::Values(
        Case{"GuardsApart", Yard(kTwoIdleGuards), nullptr},
        Case{"NoHint",
             R"({"environment": "Day", "ground": [{"position": [0, -0.5, 0], "size": [12, 1, 12]}],
                 "guards": [{"position": [0, 0, 4]}]})",
             "no hint"},
        Case{"GuardInAnothersSight",
             Yard(R"(, "guards": [{"position": [-1, 0, 4]}, {"position": [1.5, 0, 4]}])"),
             "/guards/1: starts inside the sight of guard 0 (2.5 from it, the sight reaches 3.0)"},
        // A guard in earshot of a bin runs to the ninja standing beside it and into its blade.
        Case{
            "BinCallsTheOnlyGuard",
            Yard(
                R"(, "guards": [{"position": [0, 0, 4]}], "props": [{"kind": "Bin", "position": [0, 0, -3]}])"),
            "every guard comes to the ninja's blade when it is dropped at"},
        Case{
            "BinOutOfEarshot",
            Yard(
                R"(, "guards": [{"position": [0, 0, 4]}], "props": [{"kind": "Bin", "position": [0, 0, -3], "noisyDist": 4}])"),
            nullptr},
        Case{
            "CarHeardTwiceAsFar",
            Yard(
                R"(, "guards": [{"position": [0, 0, 4]}], "props": [{"kind": "Car", "position": [0, 0, -3], "noisyDist": 4}])"),
            "beside prop 0"},
        Case{
            "SharpEyesSeeTheNinjaFirst",
            Yard(
                R"(, "guards": [{"position": [0, 0, 4], "fillSpeed": 3}], "props": [{"kind": "Bin", "position": [0, 0, -3]}])"),
            nullptr},
        Case{"OneGuardStaysAway", Yard(R"(, "guards": [{"position": [0, 0, 4]}, {"position": [-5, 0, 5]}],
                      "props": [{"kind": "Bin", "position": [4, 0, -3], "noisyDist": 8}])"),
             nullptr},
        Case{"SearchlightCallsEveryone",
             Yard(kTwoIdleGuards + R"(, "searchlights": [{"position": [0, 0, -5], "beamLength": 4}])"),
             "in the sweep of searchlight 0"},
        Case{
            "SlowEyedPatrolWalksIntoTheBlade",
            Yard(
                R"(, "guards": [{"position": [5, 0, 0], "rotation": 90, "behaviour": "Patrol", "patrolDistance": 10, "fillSpeed": 0.3}])"),
            "on a guard's own way"},
        Case{
            "PatrolSeesTheNinjaFirst",
            Yard(
                R"(, "guards": [{"position": [5, 0, 0], "rotation": 90, "behaviour": "Patrol", "patrolDistance": 10}])"),
            nullptr},
        // A second piece beyond a gap, filled by a rock: nowhere to stand and nothing leads there.
        Case{
            "GroundBehindAGapUnderARock",
            Yard(
                kTwoIdleGuards + R"(, "obstacles": [{"position": [0, 0.5, 9], "size": [3, 1, 3]}])",
                R"({"position": [0, -0.5, 0], "size": [12, 1, 12]}, {"position": [0, -0.5, 9], "size": [2, 1, 2]})"),
            "/ground/1: the ninja can reach no spot of this ground"},
        Case{
            "GroundAcrossAGapToStandOn",
            Yard(
                kTwoIdleGuards,
                R"({"position": [0, -0.5, 0], "size": [12, 1, 12]}, {"position": [0, -0.5, 10], "size": [3, 1, 3]})"),
            nullptr},
        // Under a rock as well, but a dash runs onto it from the ground around it.
        Case{
            "RockCoveredGroundNextDoor",
            Yard(
                kTwoIdleGuards + R"(, "obstacles": [{"position": [0, 0.5, 0], "size": [3, 1, 3]}])",
                R"({"position": [0, -0.5, 0], "size": [12, 1, 12]}, {"position": [0, -0.45, 0], "size": [2, 1, 2]})"),
            nullptr},
        // A guard alone on a rock in the sea is a kunai's target.
        Case{
            "GuardOnAnIslet",
            Yard(
                R"(, "guards": [{"position": [-4, 0, 4]}, {"position": [0, 0, 10]}])",
                R"({"position": [0, -0.5, 0], "size": [12, 1, 12]}, {"position": [0, -0.5, 10], "size": [2, 1, 2]})"),
            nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCheck, PrintsWarningsAfterTheLevelsOkLineAndStillPasses) {
    rn::test::TempFolder folder;
    rn::test::WriteFile(folder / "01.json",
                        Yard(R"(, "guards": [{"position": [-1, 0, 4]}, {"position": [1.5, 0, 4]}])"));
    rn::test::WriteFile(folder / "training.json", Yard(kTwoIdleGuards));
    std::ostringstream out;
    // The first file has the guard pair that the table above expects a warning for, yet the result
    // stays true: a warning is advice and does not fail the check.
    EXPECT_TRUE(CheckLevels(folder.Path(), out));
    EXPECT_THAT(out.str(), HasSubstr("01.json: ok"));
    // The leading line break demands that the warning starts a line of its own, after other
    // output.
    EXPECT_THAT(out.str(), HasSubstr("\n01.json: /guards/1: warning: starts inside the sight of guard 0"));
}

TEST(LevelWarnings, NoShippedNumberedLevelHasAny) {
    // RN_SOURCE_DIR is supplied by the build, so the levels are read from the source tree whatever
    // the working directory is.
    const auto levels = std::filesystem::path(RN_SOURCE_DIR) / "data" / "levels";
    for (const auto& file : LevelCatalogue::Scan(levels).levels) {
        const LevelLoad load = LoadLevelFile(file);
        // Stops the test at a level that does not load, because the next line dereferences it.
        ASSERT_TRUE(load.level) << file;
        EXPECT_THAT(LevelWarnings(*load.level), IsEmpty()) << file.filename();
    }
}

}  // namespace
