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
        const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                               std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                               std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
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
    current = clock ? clock : &kDeviceClock;
}

std::chrono::local_days DayOf(LocalMoment moment) {
    return std::chrono::floor<std::chrono::days>(moment);
}

std::string DateText(std::chrono::local_days day) {
    const std::chrono::year_month_day date{day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}
