#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A moment on the wall clock of the player's device: local date and time of day, to the second.
using LocalMoment = std::chrono::local_seconds;

// The calendar the game sees. Everything that asks for today's date or the time asks here, so tests
// and scripted runs can put the game at any moment (a day's last second, or the day after).
class GameClock {
public:
    virtual ~GameClock() = default;
    virtual LocalMoment Now() const = 0;

    // The clock in use: the device's, unless another was put in its place.
    static const GameClock& Current();
    // Puts a clock in the device's place until it is taken out again with null. It must outlive its use.
    static void Use(const GameClock* clock);
};

// A clock that stands where it is set, and moves only when told.
class FixedClock final : public GameClock {
public:
    explicit FixedClock(LocalMoment moment) : moment_(moment) {}

    LocalMoment Now() const override { return moment_; }
    void Set(LocalMoment moment) { moment_ = moment; }
    void Advance(std::chrono::seconds by) { moment_ += by; }

private:
    LocalMoment moment_;
};

// The day of a moment.
std::chrono::local_days DayOf(LocalMoment moment);
// "yyyy-MM-dd", the form dates are stored in.
std::string DateText(std::chrono::local_days day);
// "yyyy-MM-dd HH:mm:ss".
std::string MomentText(LocalMoment moment);
// A moment written "yyyy-MM-dd HH:mm:ss"; none when the text is not a real date and time of day.
std::optional<LocalMoment> MomentFromText(std::string_view text);
