/*
 * Checks how analytics events reach a file of JSON lines, one object per event. The first test
 * goes through the static Analytics calls and switches data folders between events; the second
 * uses a JsonLinesAnalytics sink directly with a path that cannot be opened.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/storage/SettingsStore.h"
#include "game/hud/Analytics.h"
#include "game/hud/JsonLinesAnalytics.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::istringstream text(rn::test::ReadFile(file));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(text, line);) {
        // An incomplete or merged line makes parse throw, so the test fails even before the
        // contents are compared.
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(Analytics, WithoutASinkEventsAreAppendedBesideTheSettingsOfTheCurrentDataFolder) {
    rn::test::TempFolder first;
    rn::test::TempFolder second;
    Analytics::SetSink(nullptr);
    rn::SettingsStore::OpenCurrent(first.Path());
    Analytics::GameStarted("7");
    Analytics::GameFinished(true, 7.0f);
    // The folder changes with no new sink being set, so the last event lands in the second file
    // and the first keeps its two lines.
    rn::SettingsStore::OpenCurrent(second.Path());
    Analytics::GameFinished(false, 2.0f);

    const auto lines = ReadLines(first / JsonLinesAnalytics::kFileName);
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_EQ(lines[0], (nlohmann::json{{"event", "game started"}, {"level", "7"}}));
    EXPECT_EQ(lines[1], (nlohmann::json{{"event", "game finished"}, {"win", true}, {"score", 7.0}}));
    EXPECT_THAT(ReadLines(second / JsonLinesAnalytics::kFileName),
                ElementsAre(nlohmann::json{{"event", "game finished"}, {"win", false}, {"score", 2.0}}));
}

TEST(Analytics, AFileThatCannotBeWrittenCostsTheEventAndAWarningOnly) {
    rn::test::TempFolder folder;
    // A plain file stands where a folder is needed, so opening a path below it fails whatever
    // rights the user has.
    rn::test::WriteFile(folder / "taken", "a file where the folder should be");
    JsonLinesAnalytics sink(folder / "taken" / JsonLinesAnalytics::kFileName);
    rn::test::LogCapture warnings(rn::LogLevel::Warning);
    sink.GameStarted("1");
    ASSERT_THAT(warnings.lines, SizeIs(1));
    EXPECT_THAT(warnings.lines[0], HasSubstr((folder / "taken" / JsonLinesAnalytics::kFileName).string()));
}

}  // namespace
