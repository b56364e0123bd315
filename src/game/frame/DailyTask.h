#pragma once

#include <array>
#include <string_view>

// The three daily tasks. Tasks are stored by name, so the names are part of the save format.
enum class DailyTask { Stars, Gems, Enemies };

inline constexpr std::array<std::string_view, 3> kDailyTaskNames = {"Stars", "Gems", "Enemies"};

constexpr std::string_view DailyTaskName(DailyTask task) {
    return kDailyTaskNames[static_cast<int>(task)];
}
