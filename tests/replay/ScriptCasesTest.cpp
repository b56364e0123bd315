#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OutputLines.h"
#include "RunProcess.h"

// Each case in the scripts folder is a play script (with the level files it names beside it) that
// the game replays headless, and every expectation in it must hold.
namespace rn::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kCases = RN_SCRIPT_CASES_FOLDER;
constexpr const char* kExtension = ".play.json";

std::vector<fs::path> Cases() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(kCases)) {
        if (entry.path().filename().string().ends_with(kExtension)) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

class ScriptCase : public ::testing::TestWithParam<fs::path> {};

TEST_P(ScriptCase, HoldsEveryExpectationHeadless) {
    const ProcessResult run = RunGame({"--headless", "--replay", GetParam().string()});
    const json summary = json::parse(LastLine(run.out), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << run.out << run.err;
    EXPECT_EQ(run.exitCode, 0) << summary.dump();
    EXPECT_THAT(summary["failed"], ::testing::IsEmpty());
}

// "daily-bonus-taken-today.play.json" runs as DailyBonusTakenToday.
std::string CaseName(const fs::path& file) {
    const std::string stem = file.filename().string();
    std::string name;
    bool upper = true;
    for (char c : stem.substr(0, stem.size() - std::char_traits<char>::length(kExtension))) {
        if (c == '-') {
            upper = true;
        } else {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptCase, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace rn::test
