/*
 * Opens the menu's task tab on a prepared save record and checks what the rows show and what a
 * click on a row's reward button does. A record goes in through OpenTasks, which also clears what
 * was heard while the menu opened, so later counts come from the test's own actions. Results are
 * read in three places: the rows, the live record and the record on disk. Announcing a record
 * replaces the rows, so a row taken from Rows() is good only until the next build.
 */
#include "DailyFixture.h"
#include "LogCapture.h"
#include "engine/ui/Image.h"
#include "game/frame/AbilityTipe.h"
#include "game/frame/DailyTask.h"
#include "game/content/HudIcons.h"
#include "game/menu/ButtonAnimation.h"
#include "game/menu/MenuIcons.h"

namespace daily_test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Ge;
using ::testing::Le;

class DailyTasksTest : public DailyFixture {
protected:
    // `done` is passed on its own and not worked out from the counts, so a test can set up 49 of
    // 50 still open beside 6 of 6 finished.
    static CurrentTask Task(const std::string& name, int current, int max, int reward, int rewardTipe,
                            bool done = false) {
        CurrentTask task(name, current, max);
        task.reward = reward;
        task.rewardTipe = rewardTipe;
        task.taskDone = done;
        return task;
    }
    // Starts from 7 gems and, through Returning(5), 5 coins; the payout checks count from these.
    // The bonus date is the day the fixture's clock stands at, so the record says today's bonus
    // was already given.
    static SaveObject WithTasks(std::vector<CurrentTask> tasks) {
        SaveObject stored = Returning(5);
        stored.allGems = 7;
        stored.lastDailyBonusDate = kTodayText;
        stored.taskInfos = std::move(tasks);
        return stored;
    }

    static std::string Progress(const TaskRoot& row) { return row.taskName->text(); }
    static bool Collectable(const TaskRoot& row) { return row.getTaskReward->interactable(); }
    static bool Shining(const TaskRoot& row) {
        return row.getTaskReward->gameObject().GetComponent<ButtonAnimation>()->shineImage->enabled();
    }
    // The rows standing under the rows' parent, old ones that are on their way out left aside.
    static int RowsStanding() {
        int count = 0;
        for (rn::Transform* child : rn::GameObject::Find("TaskRows")->transform().children()) {
            // A destroyed row can stay among the children until the frame ends, so a plain count
            // right after a rebuild could include old and new rows together.
            count += child->gameObject().IsBeingDestroyed() ? 0 : 1;
        }
        return count;
    }
};

TEST_F(DailyTasksTest, ARecordWithoutTasksGetsTheThreeTasksAndShowsThemOnceReloaded) {
    OpenTasks(Returning());
    RunSeconds(0.5f);
    const SaveObject stored = StoredOnDisk();
    ASSERT_EQ(stored.taskInfos.size(), 3u);
    // In the order of kDailyTaskNames, since both are read with the same index below.
    const std::vector<rn::Sprite> pictures{MenuIcons::LevelStar(), HudIcons::Gem(),
                                           HudIcons::Ability(AbilityTipe::Attack)};
    const std::vector<TaskRoot*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(RowsStanding(), 3);
    for (std::size_t i = 0; i < 3; ++i) {
        const CurrentTask& task = stored.taskInfos[i];
        SCOPED_TRACE(task.currentTaskName);
        EXPECT_EQ(task.currentTaskName, kDailyTaskNames[i]);
        EXPECT_EQ(task.currentDaily, 0);
        EXPECT_THAT(task.maxDaily, AllOf(Ge(5), Le(7)));
        EXPECT_THAT(task.reward, AllOf(Ge(10), Le(14)));
        EXPECT_THAT(task.rewardTipe, AllOf(Ge(1), Le(9)));
        EXPECT_FALSE(task.taskDone);

        const TaskRoot& row = *rows[i];
        EXPECT_EQ(Progress(row), "0 / " + std::to_string(task.maxDaily));
        EXPECT_EQ(row.reward->text(), std::to_string(task.reward));
        EXPECT_EQ(row.taskImage->sprite(), pictures[i]);
        EXPECT_FLOAT_EQ(row.barImage->fillAmount(), 0.0f);
        EXPECT_FALSE(Collectable(row));
    }

    // Every record announced builds the rows afresh, in place of the old ones.
    EventSender::receivData.Raise(Live());
    // No frame is run between the two announcements, so rows of earlier builds may still be
    // children here. The plain child count is therefore checked only after the next frame.
    EventSender::receivData.Raise(Live());
    EXPECT_EQ(RowsStanding(), 3);
    RunFrames(1);
    EXPECT_EQ(rn::GameObject::Find("TaskRows")->transform().children().size(), 3u);
    // Announcing a record must not draw new tasks: the stored ones stay as first drawn.
    EXPECT_EQ(StoredOnDisk().taskInfos, stored.taskInfos);
}

TEST_F(DailyTasksTest, EachRowShowsItsProgressItsRewardAndWhetherItCanBeCollected) {
    // 3 of 6 fills half the bar, 49 of 50 fills 0.98 and 6 of 6 fills it all. Reward kinds 4 and 5
    // show a gem and 6 a coin, so the cases stand on both sides of the switch.
    OpenTasks(WithTasks(
        {Task("Stars", 3, 6, 11, 4), Task("Gems", 49, 50, 13, 6), Task("Enemies", 6, 6, 12, 5, true)}));
    const std::vector<TaskRoot*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const TaskRoot& halfWay = *rows[0];
    EXPECT_EQ(Progress(halfWay), "3 / 6");
    EXPECT_FLOAT_EQ(halfWay.barImage->fillAmount(), 0.5f);
    EXPECT_FALSE(Collectable(halfWay));
    EXPECT_FALSE(Shining(halfWay));
    EXPECT_EQ(halfWay.rewardIcon->sprite(), HudIcons::Gem());
    EXPECT_EQ(halfWay.reward->text(), "11");

    // A bar this full lets the button be clicked, although the task is not done.
    const TaskRoot& almost = *rows[1];
    EXPECT_EQ(Progress(almost), "49 / 50");
    EXPECT_FLOAT_EQ(almost.barImage->fillAmount(), 0.98f);
    EXPECT_TRUE(Collectable(almost));
    EXPECT_EQ(almost.rewardIcon->sprite(), HudIcons::Coin());

    const TaskRoot& done = *rows[2];
    // A finished task shows this prompt in place of its count.
    EXPECT_EQ(Progress(done), "Get Reward For Task!");
    EXPECT_FLOAT_EQ(done.barImage->fillAmount(), 1.0f);
    EXPECT_TRUE(Collectable(done));
    EXPECT_TRUE(Shining(done));
    EXPECT_EQ(done.rewardIcon->sprite(), HudIcons::Gem());
}

TEST_F(DailyTasksTest, CollectingATaskThatIsNotDoneIsATaskErrorAndPaysNothing) {
    OpenTasks(WithTasks({Task("Stars", 49, 50, 13, 2)}));
    TaskRoot& almost = *Rows()[0];
    ASSERT_TRUE(Collectable(almost));
    // Made once the tab is open, so it gathers what the click logs and not what opening the menu
    // logs.
    rn::test::LogCapture errors;
    Click(almost.getTaskReward);
    EXPECT_THAT(errors.lines, Contains("Task Error!"));
    EXPECT_EQ(Live().allGems, 7);
    EXPECT_EQ(Live().coins, 5);
    EXPECT_EQ(heard.saves, 0);
    EXPECT_TRUE(flights.seen.empty());
}

struct Payout {
    int rewardTipe;
    IconTipe kind;
};

// Each case starts from 7 gems and 5 coins and pays 12: kinds 4 and 5 end at 19 gems, kind 6 at 17
// coins, and the other amount must not move.
TEST_F(DailyTasksTest, CollectingACompletedTaskPaysItsRewardOnceAndRenewsTheTask) {
    for (const Payout& payout :
         {Payout{4, IconTipe::Gem}, Payout{5, IconTipe::Gem}, Payout{6, IconTipe::Coin}}) {
        SCOPED_TRACE(payout.rewardTipe);
        const CurrentTask done = Task("Gems", 6, 6, 12, payout.rewardTipe, true);
        OpenTasks(WithTasks({Task("Stars", 1, 5, 10, 7), done}));
        TaskRoot& row = *Rows()[1];
        Click(row.getTaskReward);
        Click(row.getTaskReward);

        const bool inGems = payout.kind == IconTipe::Gem;
        EXPECT_EQ(Live().allGems, inGems ? 19 : 7);
        EXPECT_EQ(Live().coins, inGems ? 5 : 17);
        EXPECT_EQ(heard.saves, 1) << "a second click pays nothing";
        ASSERT_EQ(flights.seen.size(), 1u);
        EXPECT_EQ(flights.seen[0].kind, payout.kind);
        EXPECT_EQ(flights.seen[0].count, 12);
        EXPECT_EQ(flights.seen[0].start, CenterOf(row.gameObject()));
        EXPECT_EQ(flights.seen[0].end, CounterOf(payout.kind));

        const SaveObject stored = StoredOnDisk();
        const CurrentTask* renewed = stored.FindTask("Gems");
        ASSERT_NE(renewed, nullptr);
        EXPECT_FALSE(renewed->taskDone);
        EXPECT_EQ(renewed->currentDaily, 0);
        // Both ranges lie above the old 6 and 12, and above the 5 to 7 and 10 to 14 of a first
        // draw. A task that was only reset, or drawn again like a first one, would fail here.
        EXPECT_THAT(renewed->maxDaily, AllOf(Ge(16), Le(20)));
        EXPECT_THAT(renewed->reward, AllOf(Ge(17), Le(21)));
        EXPECT_EQ(*stored.FindTask("Stars"), Task("Stars", 1, 5, 10, 7));

        // The rows are fetched again after the wait, as `row` belongs to the build before the
        // renewal. `renewed` points into `stored`, so that copy has to outlive this check.
        RunSeconds(1.1f);
        EXPECT_EQ(Progress(*Rows()[1]), "0 / " + std::to_string(renewed->maxDaily));
        // Gives the next case a fresh menu, and after the last one leaves the fixture set up for
        // the TearDown that the test framework runs.
        StartOver();
    }
}

}  // namespace
}  // namespace daily_test
