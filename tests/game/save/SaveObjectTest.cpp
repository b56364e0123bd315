/*
 * Covers the operations that change a SaveObject in memory: unlocking and upgrading scrolls,
 * recording level results and moving tasks forward. Each test builds its own record and inspects
 * the lists inside it. UpdateTasklList creates a task on the first call for a name, adds the
 * amount while the task is in progress, and renews it on the call after it is done. The random
 * draws come from the shared rn::Random state, so the tests that check their ranges set a seed
 * before each draw.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "engine/core/Random.h"
#include "game/save/SaveObject.h"

namespace {

using ::testing::ElementsAre;

TEST(SaveObject, UnLockScrollAddsOnceAndKeepsTheFirstPrice) {
    SaveObject record;
    record.UnLockScroll(ScrollsName::Knife, 100);
    record.UnLockScroll(ScrollsName::Speed, 50);
    // The second unlock of Knife must neither add a third entry nor replace the price of 100.
    record.UnLockScroll(ScrollsName::Knife, 999);
    ASSERT_EQ(record.scrollInfos.size(), 2u);
    EXPECT_EQ(record.scrollInfos[0], ScrollInfo(ScrollsName::Knife, 100));
    EXPECT_EQ(record.scrollInfos[1], ScrollInfo(ScrollsName::Speed, 50));
    EXPECT_FALSE(record.scrollInfos[0].scrollIsFound);
}

struct UpgradeCase {
    int cost;
    int upgraded;
};

class UpgradeScrollCost : public ::testing::TestWithParam<UpgradeCase> {};

// The upgrade adds cost / 4 in integer arithmetic: 125 becomes 125 + 31 = 156, while 3 becomes 3 +
// 0, so a cost from 0 to 3 never grows.
TEST_P(UpgradeScrollCost, AddsTheIntegerQuarter) {
    SaveObject record;
    record.UnLockScroll(ScrollsName::Reflections, GetParam().cost);
    record.UpgradeScroll(ScrollsName::Reflections);
    EXPECT_EQ(record.scrollInfos[0].upgradeCost, GetParam().upgraded);
}

// For -9 the quarter is -2, which gives -11; rounding down would give -12. A quarter added to
// INT_MAX - 1 would overflow, so the result is expected to stop at INT_MAX.
INSTANTIATE_TEST_SUITE_P(Costs, UpgradeScrollCost,
                         ::testing::Values(UpgradeCase{100, 125}, UpgradeCase{125, 156}, UpgradeCase{3, 3},
                                           UpgradeCase{4, 5}, UpgradeCase{7, 8}, UpgradeCase{0, 0},
                                           UpgradeCase{-9, -11},  // truncated towards zero
                                           UpgradeCase{INT_MAX - 1, INT_MAX}));

TEST(SaveObject, UpgradeScrollOfAScrollNotOwnedChangesNothing) {
    SaveObject record;
    record.UnLockScroll(ScrollsName::Knife, 100);
    const SaveObject before = record;
    record.UpgradeScroll(ScrollsName::SmokeBomb);
    EXPECT_EQ(record, before);
}

TEST(SaveObject, UpdateLevelListOverwritesEvenWithFewerStarsAndAppendsNewLevels) {
    SaveObject record;
    // The fresh record already has an entry for level 0, so this call overwrites it and adds
    // nothing.
    record.UpdateLevelList(0, 3, true, true);
    record.UpdateLevelList(2, 1, false, false);
    // The 3 stars of level 0 drop to 1, so a caller that wants to keep the best result has to
    // compare before calling. The entry keeps its place in the list.
    record.UpdateLevelList(0, 1, false, true);
    EXPECT_THAT(record.levelInfos, ElementsAre(LevelInfo(0, 1, false, true), LevelInfo(2, 1, false, false)));
}

TEST(SaveObject, LookupsTakeTheFirstMatchingEntry) {
    SaveObject record;
    record.levelInfos = {LevelInfo(4, 1, false, false), LevelInfo(4, 2, false, false)};
    record.UpdateLevelList(4, 3, true, true);
    EXPECT_THAT(record.levelInfos, ElementsAre(LevelInfo(4, 3, true, true), LevelInfo(4, 2, false, false)));
    record.taskInfos = {CurrentTask(), CurrentTask()};
    record.taskInfos[0].currentTaskName = "stars";  // names are case-sensitive
    record.taskInfos[1].currentTaskName = "Stars";
    // Compares addresses, because FindTask must return the stored entry and not an equal copy.
    EXPECT_EQ(record.FindTask("Stars"), &record.taskInfos[1]);
}

// Draws every value a task's random fields take over many seeds.
struct TaskDraws {
    // A set keeps each value once and in rising order, so it can be compared with the whole range
    // at the end.
    std::set<int> maxDaily, reward, rewardTipe;
};

TEST(SaveObject, NewTaskDrawsItsTargetRewardAndKindFromTheClosedRanges) {
    TaskDraws draws;
    // Fixed seeds make each run draw the same values, and there are enough of them to reach both
    // ends of every range.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        rn::Random::InitState(seed);
        SaveObject record;
        record.UpdateTasklList("Gems", 9);
        ASSERT_EQ(record.taskInfos.size(), 1u);
        const CurrentTask& task = record.taskInfos[0];
        EXPECT_EQ(task.currentTaskName, "Gems");
        EXPECT_EQ(task.currentDaily, 9);
        EXPECT_FALSE(task.taskDone) << "not done at creation, even past its target";
        draws.maxDaily.insert(task.maxDaily);
        draws.reward.insert(task.reward);
        draws.rewardTipe.insert(task.rewardTipe);
    }
    EXPECT_THAT(draws.maxDaily, ElementsAre(5, 6, 7));
    EXPECT_THAT(draws.reward, ElementsAre(10, 11, 12, 13, 14));
    EXPECT_THAT(draws.rewardTipe, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(SaveObject, CompletedTaskIsRenewedWithTheAmountAsProgress) {
    TaskDraws growth;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        rn::Random::InitState(seed);
        SaveObject record;
        record.taskInfos.emplace_back();
        // The reference is held across the update, so the checks below also need the renewal to
        // change this entry in place.
        CurrentTask& task = record.taskInfos[0];
        task = CurrentTask();
        task.currentTaskName = "Enemies";
        task.currentDaily = 6;
        task.maxDaily = 6;
        task.reward = 12;
        task.rewardTipe = 4;
        task.taskDone = true;
        record.UpdateTasklList("Enemies", 2);
        EXPECT_FALSE(task.taskDone);
        EXPECT_EQ(task.currentDaily, 2);
        // Only the growth is kept: the target of 6 ends between 16 and 20, and the reward of 12
        // between 17 and 21. The kind is drawn afresh and does not build on the old 4.
        growth.maxDaily.insert(task.maxDaily - 6);
        growth.reward.insert(task.reward - 12);
        growth.rewardTipe.insert(task.rewardTipe);
    }
    EXPECT_THAT(growth.maxDaily, ElementsAre(10, 11, 12, 13, 14));
    EXPECT_THAT(growth.reward, ElementsAre(5, 6, 7, 8, 9));
    EXPECT_THAT(growth.rewardTipe, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(SaveObject, TaskInProgressAddsTheAmountAndIsDoneAtItsTarget) {
    SaveObject record;
    // An amount of 0 creates the task without any progress.
    record.UpdateTasklList("Stars", 0);
    CurrentTask& task = record.taskInfos[0];
    // The drawn target can be 5, 6 or 7, so it is set to 6 here to make two steps of 3 land
    // exactly on it.
    task.maxDaily = 6;
    record.UpdateTasklList("Stars", 3);
    EXPECT_EQ(task.currentDaily, 3);
    EXPECT_FALSE(task.taskDone);
    record.UpdateTasklList("Stars", 3);
    EXPECT_EQ(task.currentDaily, 6);
    EXPECT_TRUE(task.taskDone);
    EXPECT_EQ(record.taskInfos.size(), 1u);
}

}  // namespace
