#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OutputLines.h"
#include "RunProcess.h"
#include "game/level/LevelCatalogue.h"

// Every shipped solution is replayed by the game itself, headless, and must win with at least the
// stars it states; a level without a solution fails here too.
namespace rn::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kLevels = RN_LEVELS_FOLDER;
const fs::path kSolutions = kLevels / "solutions";
constexpr const char* kExtension = ".play.json";

std::string LevelNameOf(const fs::path& solution) {
    const std::string file = solution.filename().string();
    return file.substr(0, file.size() - std::char_traits<char>::length(kExtension)) + ".json";
}

std::vector<fs::path> Solutions() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(kSolutions)) {
        const std::string file = entry.path().filename().string();
        if (file.ends_with(kExtension)) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

class Solution : public ::testing::TestWithParam<fs::path> {};

bool IsTraining(const fs::path& solution) {
    return LevelNameOf(solution) == "training.json";
}

TEST_P(Solution, WinsItsLevelWithTheStarsItStates) {
    const json script = ReadJson(GetParam());
    ASSERT_TRUE(script.is_object()) << GetParam() << " is not JSON";
    // The training earns no stars and is reached from a fresh record rather than named.
    if (!IsTraining(GetParam())) {
        EXPECT_EQ(script.value("level", ""), LevelNameOf(GetParam())) << "a solution plays its own level";
        ASSERT_TRUE(script.contains("expectStars")) << "a solution states the stars it wins with";
    }
    const int expected = script.value("expectStars", 0);

    const ProcessResult run = RunGame({"--headless", "--replay", GetParam().string()});
    const json summary = json::parse(LastLine(run.out), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << run.out << run.err;
    EXPECT_EQ(run.exitCode, 0) << summary.dump();
    EXPECT_EQ(summary["outcome"], "win") << summary["reason"];
    EXPECT_GE(summary["stars"].get<int>(), expected);
    EXPECT_THAT(summary["failed"], ::testing::IsEmpty());
}

// Named "Level07", not "07": a bare number would be taken for the parameter's index.
INSTANTIATE_TEST_SUITE_P(Shipped, Solution, ::testing::ValuesIn(Solutions()), [](const auto& info) {
    const std::string stem = fs::path(LevelNameOf(info.param)).stem().string();
    return IsTraining(info.param) ? stem : "Level" + stem;
});

TEST(Solutions, EveryNumberedLevelHasOne) {
    for (const fs::path& level : LevelCatalogue::Scan(kLevels).levels) {
        const fs::path solution = kSolutions / (level.stem().string() + kExtension);
        EXPECT_TRUE(fs::exists(solution)) << level.filename() << " has no " << solution.filename();
    }
}

}  // namespace
}  // namespace rn::test
