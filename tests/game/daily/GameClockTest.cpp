/*
 * Checks that dates print zero-padded and that a clock put in with Use answers Now until
 * Use(nullptr) takes it out. The fixed clock lives on the test's stack, so it is taken out before
 * the test returns.
 */
#include <gtest/gtest.h>

#include "game/frame/GameClock.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::local_days;

TEST(GameClock, DatesAreWrittenWithFourDigitYearsAndTwoDigitMonthsAndDays) {
    EXPECT_EQ(DateText(local_days{2024y / 3 / 9}), "2024-03-09");
    EXPECT_EQ(DateText(local_days{987y / 12 / 31}), "0987-12-31");
}

TEST(GameClock, ASetClockStandsWhereItIsPutAndTheDayTurnsAtMidnight) {
    FixedClock clock(local_days{2024y / 12 / 31} + 23h + 59min + 59s);
    GameClock::Use(&clock);
    EXPECT_EQ(DateText(DayOf(GameClock::Current().Now())), "2024-12-31");
    clock.Advance(1s);
    EXPECT_EQ(DateText(DayOf(GameClock::Current().Now())), "2025-01-01");
    EXPECT_EQ(GameClock::Current().Now() - DayOf(GameClock::Current().Now()), 0s);
    GameClock::Use(nullptr);
    EXPECT_NE(&GameClock::Current(), &clock);
}

}  // namespace
