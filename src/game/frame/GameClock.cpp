/*
 * Supplies the game's local time and converts it to and from stored text. One shared pointer names
 * the clock in use; it starts at the device's clock and is swapped through Use. MomentText and
 * MomentFromText are a pair: for years 0 to 9999, the second reads back exactly what the first
 * wrote.
 */
#include "game/frame/GameClock.h"

#include <cstdio>
#include <ctime>

namespace {

class DeviceClock final : public GameClock {
public:
    LocalMoment Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm counts years from 1900 and months from 0, so 124, 1 and 29 become 29 February 2024.
        const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                               std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                               std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
        // Built from the local fields, so the time zone and summer time are already in it.
        return std::chrono::local_days{date} + std::chrono::hours{local.tm_hour} +
               std::chrono::minutes{local.tm_min} + std::chrono::seconds{local.tm_sec};
    }
};

const DeviceClock kDeviceClock;
const GameClock* current = &kDeviceClock;

}  // namespace

const GameClock& GameClock::Current() {
    return *current;
}

void GameClock::Use(const GameClock* clock) {
    // Null falls back to the device clock, so the pointer is never null and Current can
    // dereference it.
    current = clock ? clock : &kDeviceClock;
}

std::chrono::local_days DayOf(LocalMoment moment) {
    // Floor, not a cast: an hour before the 1970 epoch still belongs to 31 December 1969, where
    // truncation would give 1 January 1970.
    return std::chrono::floor<std::chrono::days>(moment);
}

std::string DateText(std::chrono::local_days day) {
    const std::chrono::year_month_day date{day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string MomentText(LocalMoment moment) {
    const std::chrono::local_days day = DayOf(moment);
    const std::chrono::hh_mm_ss time{moment - day};
    char text[16];
    // The leading space becomes the gap between date and time.
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return DateText(day) + text;
}

std::optional<LocalMoment> MomentFromText(std::string_view text) {
    // Exactly "dddd-dd-dd dd:dd:dd": sscanf alone would take signs, spaces and short fields.
    constexpr std::string_view pattern = "dddd-dd-dd dd:dd:dd";
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' wants a digit; the other pattern characters must match themselves.
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) {
            return std::nullopt;
        }
    }
    // Relies on the loop above having proved these positions to be digits: "27" gives 2, then 2 *
    // 10 + 7 = 27.
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const std::chrono::year_month_day date{std::chrono::year{number(0, 4)},
                                           std::chrono::month{static_cast<unsigned>(number(5, 2))},
                                           std::chrono::day{static_cast<unsigned>(number(8, 2))}};
    const int hours = number(11, 2);
    const int minutes = number(14, 2);
    const int seconds = number(17, 2);
    // The pattern lets 2023-02-29 and 24:00:00 through; they are refused here.
    if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    return std::chrono::local_days{date} + std::chrono::hours{hours} + std::chrono::minutes{minutes} +
           std::chrono::seconds{seconds};
}
