#include <gmock/gmock.h>

#include "RunProcess.h"
#include "TempFolder.h"

namespace rn::test {
namespace {

// A run pinned to a day judges the daily bonus by that day: a bonus last taken the day before
// continues the streak, whatever the machine's calendar says.
TEST(PinnedClock, TheDailyBonusOfAReplayIsJudgedByTheScriptsDay) {
    TempFolder folder;
    WriteFile(folder / "bonus.play.json", R"({
        "clock": "2031-03-01 08:15:00",
        "save": {"coins": 10, "lastDailyBonusDate": "2031-02-28", "consecutiveDays": 2, "tutorial": false},
        "steps": [
            {"waitForScene": "MenuScene"}, {"wait": 1.5},
            {"click": "TasksTab"}, {"wait": 1}, {"click": "CollectBonus"}, {"wait": 0.5},
            {"expect": {"save": "/lastDailyBonusDate", "value": "2031-03-01", "stored": true}},
            {"expect": {"save": "/consecutiveDays", "value": 3}},
            {"expect": {"save": "/coins", "value": 160}}
        ]})");
    const ProcessResult run = RunGame({"--headless", "--replay", (folder / "bonus.play.json").string()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

}  // namespace
}  // namespace rn::test
