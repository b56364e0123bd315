#pragma once

#include <string>

// Progress of one daily task, keyed by its name ("Stars", "Gems", "Enemies").
struct CurrentTask {
    int currentDaily = 0;
    int maxDaily = 0;
    int reward = 0;
    // 1 to 9: paid in gems when 5 or less, in coins otherwise.
    int rewardTipe = 0;
    std::string currentTaskName;
    bool taskDone = false;

    // Empty, as a stored task is read into.
    CurrentTask() = default;
    // A new task with a random reward (10 to 14) and reward kind (1 to 9).
    CurrentTask(std::string taskName, int current, int max);

    bool operator==(const CurrentTask&) const = default;
};
