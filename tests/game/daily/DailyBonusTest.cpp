/*
 * Drives the daily bonus panel through the real menu and checks the offer, the payment and the
 * stored record. A test stores a record with a last date and a run of days, opens the task tab,
 * clicks the bonus button and reads the live record, the saved one and the icon flights. The offer
 * is judged against the fixture's clock when a record is announced, so the clock is set first.
 * After a save the tests run 1.1 seconds to let the reloaded record reach the panel.
 */
#include "DailyFixture.h"
#include "LogCapture.h"

namespace daily_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class DailyBonusTest : public DailyFixture {
protected:
    static SaveObject WithBonus(const std::string& lastDate, int streak, int coins = 0) {
        SaveObject stored = Returning(coins);
        stored.lastDailyBonusDate = lastDate;
        stored.consecutiveDays = streak;
        return stored;
    }
    void Collect() { Click(Bonus().button); }
};

TEST_F(DailyBonusTest, TodaysBonusAlreadyTakenKeepsThePanelHidden) {
    rn::test::LogCapture info(rn::LogLevel::Info);
    OpenTasks(WithBonus(kTodayText, 4, 30));
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(Bonus().button->interactable());
    EXPECT_THAT(info.lines, Contains("Ежедневная награда уже получена сегодня."));

    // Clicks a button that is not interactable, to show that the click itself pays and saves
    // nothing.
    Collect();
    EXPECT_EQ(Live().coins, 30);
    EXPECT_EQ(heard.saves, 0);
    EXPECT_TRUE(flights.seen.empty());
}

TEST_F(DailyBonusTest, AFreshMenuOffersFiftyCoinsAndPaysThemWithTodaysDateStored) {
    OpenTasks(Returning(30));
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(Bonus().button->interactable());
    EXPECT_EQ(OfferText(), "Daily bonus\n50 coins");

    rn::test::LogCapture info(rn::LogLevel::Info);
    Collect();
    EXPECT_EQ(Live().coins, 80);
    EXPECT_EQ(Live().lastDailyBonusDate, kTodayText);
    EXPECT_EQ(Live().consecutiveDays, 1);
    EXPECT_EQ(heard.saves, 1);
    EXPECT_EQ(StoredOnDisk().coins, 80);
    EXPECT_EQ(StoredOnDisk().lastDailyBonusDate, kTodayText);
    EXPECT_THAT(heard.sounds, Contains(SoundTipe::Coins));
    EXPECT_THAT(info.lines, Contains("Ежедневная 50 награда получена!"));
    ASSERT_EQ(flights.seen.size(), 1u);
    const Flight& coins = flights.seen[0];
    EXPECT_EQ(coins.kind, IconTipe::Coin);
    // Fifteen icons stand for 50 coins: the size of the burst is not the amount paid.
    EXPECT_EQ(coins.count, 15);
    EXPECT_EQ(coins.start, CenterOf(*Bonus().center));
    EXPECT_EQ(coins.end, CounterOf(IconTipe::Coin));

    // The reloaded record closes the offer.
    EXPECT_TRUE(Offered()) << "the panel stays while the coins fly";
    RunSeconds(1.1f);
    EXPECT_FALSE(Offered());
}

TEST_F(DailyBonusTest, ADoubleClickOnTheBonusPaysOnce) {
    OpenTasks(Returning(0));
    Collect();
    EXPECT_FALSE(Bonus().button->interactable());
    // This click comes before the reload, while the panel is still open, so an open panel must not
    // be enough to be paid again.
    Collect();
    EXPECT_EQ(Live().coins, 50);
    EXPECT_EQ(heard.saves, 1);
    EXPECT_EQ(flights.seen.size(), 1u);
    RunSeconds(1.1f);
    EXPECT_EQ(StoredOnDisk().coins, 50);
}

// The offer is 50 coins times the run after collecting. A stored run of 2 taken yesterday becomes
// 3 and offers 150; a gap, an empty or later date, or a run below zero starts again at 1 with 50.
struct Streak {
    const char* note;
    std::chrono::local_days today;
    std::string lastDate;
    int storedStreak;
    int offer;
    int streakAfter;
};

TEST_F(DailyBonusTest, TheOfferGrowsWithEachDayInARowAndStartsAgainAfterAGap) {
    const std::chrono::local_days today = kToday;
    // 2024 is a leap year, so the day before 1 March is 29 February.
    const std::chrono::local_days leapDayAfter{2024y / std::chrono::March / 1};
    for (const Streak& streak : {
             Streak{"taken yesterday", today, kYesterdayText, 2, 150, 3},
             Streak{"two days ago", today, "2024-03-08", 4, 50, 1},
             Streak{"never taken", today, "", 3, 50, 1},
             Streak{"the clock was turned back", today, "2024-03-11", 2, 50, 1},
             Streak{"an edited run below zero", today, kYesterdayText, -7, 50, 1},
             Streak{"yesterday was a leap day", leapDayAfter, "2024-02-29", 1, 100, 2},
             Streak{"yesterday was last year", std::chrono::local_days{2025y / 1 / 1}, "2024-12-31", 6, 350,
                    7},
         }) {
        SCOPED_TRACE(streak.note);
        // Set before the menu opens, because opening it announces the record that the offer is
        // judged from.
        clock.Set(streak.today + 9h);
        OpenTasks(WithBonus(streak.lastDate, streak.storedStreak, 10));
        EXPECT_EQ(OfferText(), "Daily bonus\n" + std::to_string(streak.offer) + " coins");

        Collect();
        const SaveObject stored = StoredOnDisk();
        EXPECT_EQ(stored.coins, 10 + streak.offer);
        EXPECT_EQ(stored.consecutiveDays, streak.streakAfter);
        // Today's date is stored even where the old one lay ahead of it, so a clock that was
        // turned back costs the run but does not block later days.
        EXPECT_EQ(stored.lastDailyBonusDate, DateText(streak.today));
        // Each case needs a new menu and empty records of what was heard, which the framework
        // itself provides only once per test.
        StartOver();
    }
}

// The run is judged from the stored record alone, however often the menu hears it.
TEST_F(DailyBonusTest, AnnouncingRecordsAgainNeverChangesTheOffer) {
    OpenTasks(WithBonus(kYesterdayText, 2));
    for (int i = 0; i < 3; ++i) {
        EventSender::updateData.Raise();
        EventSender::receivData.Raise(Live());
        RunSeconds(1.1f);
        EXPECT_EQ(OfferText(), "Daily bonus\n150 coins");
        EXPECT_EQ(Live().consecutiveDays, 2);
    }
    Collect();
    EXPECT_EQ(Live().coins, 150);
    EXPECT_EQ(StoredOnDisk().consecutiveDays, 3);
}

TEST_F(DailyBonusTest, AMenuLeftOpenOverMidnightOffersTheNextDaysBonusWithTheNextRecord) {
    clock.Set(kToday + 23h + 59min + 30s);
    OpenTasks(Returning(0));
    Collect();
    RunSeconds(1.1f);
    ASSERT_FALSE(Offered());

    // The clock does not run with the frames, so midnight is passed by hand: 23:59:30 plus one
    // minute is 00:00:30 on 11 March.
    clock.Advance(1min);
    RunSeconds(1.0f);
    EXPECT_FALSE(Offered()) << "nothing is judged until a record is announced";
    // As any purchase or reward in the menu would: saved, reloaded, announced.
    EventSender::saveData.Raise();
    RunSeconds(1.1f);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(OfferText(), "Daily bonus\n100 coins");

    Collect();
    // The first day's 50 and the second day's 100.
    EXPECT_EQ(Live().coins, 150);
    EXPECT_EQ(StoredOnDisk().consecutiveDays, 2);
    EXPECT_EQ(StoredOnDisk().lastDailyBonusDate, "2024-03-11");
}

}  // namespace
}  // namespace daily_test
