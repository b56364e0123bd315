#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <nlohmann/json.hpp>

#include "RunProcess.h"
#include "game/save/SaturatingAdd.h"
#include "game/save/SaveObjectJson.h"

namespace rn::test {
namespace {

TEST(SaturatingAdd, StopsAtTheEdgesOfInt) {
    EXPECT_EQ(SaturatingAdd(INT_MAX, 48), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -50), INT_MIN);
    EXPECT_EQ(SaturatingAdd(INT_MIN, INT_MAX), -1);
    EXPECT_EQ(SaturatingAdd(-5, 3), -2);
}

struct EdgeRun {
    const char* name;
    const char* fixture;  // a play script that pays a reward onto a record near INT_MAX
    const char* count;
};

// The record's writer puts the largest float as 3.4028235e38, a little past it when read as a
// double; the reader used to refuse that and set the player's record aside.
TEST(RecordAtTheEdges, TheLargestFloatsReadBackAsWritten) {
    SaveObject record;
    record.speed = FLT_MAX;
    record.maxLength = -FLT_MAX;
    std::vector<std::string> problems;
    const std::optional<SaveObject> read = SaveObjectFromJson(SaveObjectToJson(record), problems);
    ASSERT_TRUE(read) << ::testing::PrintToString(problems);
    EXPECT_EQ(read->speed, FLT_MAX);
    EXPECT_EQ(read->maxLength, -FLT_MAX);
}

class RecordAtTheEdges : public ::testing::TestWithParam<EdgeRun> {};

// The script's own expectation matches numbers loosely, so the stored record is read exactly too.
TEST_P(RecordAtTheEdges, RewardsStopAtTheLargestCountInsteadOfWrapping) {
    const std::string script = std::string(RN_SOURCE_DIR "/tests/reliability/fixtures/") + GetParam().fixture;
    const ProcessResult run = RunGame({"--headless", "--dump-save", "--replay", script});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const nlohmann::json record = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
    EXPECT_EQ(record.at(GetParam().count), INT_MAX);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RecordAtTheEdges,
    ::testing::Values(EdgeRun{"DailyBonus", "daily-bonus-on-full-purse.play.json", "coins"},
                      EdgeRun{"BoughtGems", "gems-bought-on-full-purse.play.json", "allGems"}),
    [](const auto& info) { return info.param.name; });

// Without bounds the aim's route grew by a point per ricochet until memory ran out.
TEST(RecordAtTheEdges, ExtremeStatsAreClampedAndPlayGoesOn) {
    const ProcessResult run =
        RunGame({"--headless", "--replay",
                 RN_SOURCE_DIR "/tests/reliability/fixtures/extreme-stats-aim-and-dash.play.json"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

}  // namespace
}  // namespace rn::test
