/*
 * Changes the lists of scrolls, levels and daily tasks in the save record. Each update first looks
 * for an entry by its scroll, level number or task name, then changes it or, except when upgrading
 * a scroll, adds a new one; this keeps one entry per key. The changes stay in memory, and storing
 * them is up to the caller.
 */
#include "game/save/SaveObject.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Random.h"

namespace {

// Prices and targets only grow; a long-lived or edited record must not wrap them negative.
int SaturatingAdd(int value, int amount) {
    // Widened before adding, because overflow in int is undefined behaviour and could not be
    // clamped afterwards.
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class Entry, class Matches>
const Entry* FindFirst(const std::vector<Entry>& entries, Matches matches) {
    const auto found = std::find_if(entries.begin(), entries.end(), matches);
    // The pointer leads into the vector, so adding an entry to that list can invalidate it.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void SaveObject::UnLockScroll(ScrollsName currentScrool, int upgradePrice) {
    // A scroll that is already unlocked keeps its present cost, and the price passed in is
    // ignored.
    if (!FindScrollInfo(currentScrool)) {
        scrollInfos.emplace_back(currentScrool, upgradePrice);
    }
}

void SaveObject::UpgradeScroll(ScrollsName scroll) {
    if (ScrollInfo* info = FindScrollInfo(scroll)) {
        // Adds a quarter, rounded down: 100 becomes 125, then 125 + 31 = 156. A cost below 4 no
        // longer grows.
        info->upgradeCost = SaturatingAdd(info->upgradeCost, info->upgradeCost / 4);
    }
}

void SaveObject::UpdateLevelList(int level, int stars, bool scroll, bool prompt) {
    if (LevelInfo* info = FindLevelInfo(level)) {
        // Overwrites the old values outright, so a lower star count replaces a higher one.
        info->stars = stars;
        info->scrollFound = scroll;
        info->promptShown = prompt;
    } else {
        levelInfos.emplace_back(level, stars, scroll, prompt);
    }
}

// A call creates the task, restarts a finished one with a higher target, or adds progress. With a
// target of 5 and progress 2, adding 3 gives 5 and marks it done; the next call starts again from
// its own current and, if 12 is drawn, a target of 17.
void SaveObject::UpdateTasklList(const std::string& taskName, int current) {
    CurrentTask* task = FindTask(taskName);
    if (!task) {
        taskInfos.emplace_back(taskName, current, rn::Random::Range(5, 7));
    } else if (task->taskDone) {
        task->taskDone = false;
        task->currentDaily = current;
        task->maxDaily = SaturatingAdd(task->maxDaily, rn::Random::Range(10, 14));
        task->reward = SaturatingAdd(task->reward, rn::Random::Range(5, 9));
        task->rewardTipe = rn::Random::Range(1, 9);
    } else {
        task->currentDaily = SaturatingAdd(task->currentDaily, current);
        task->taskDone = task->currentDaily >= task->maxDaily;
    }
}

const LevelInfo* SaveObject::FindLevelInfo(int level) const {
    return FindFirst(levelInfos, [level](const LevelInfo& info) { return info.level == level; });
}

const ScrollInfo* SaveObject::FindScrollInfo(ScrollsName scroll) const {
    return FindFirst(scrollInfos, [scroll](const ScrollInfo& info) { return info.scrollName == scroll; });
}

const CurrentTask* SaveObject::FindTask(std::string_view taskName) const {
    return FindFirst(taskInfos,
                     [taskName](const CurrentTask& task) { return task.currentTaskName == taskName; });
}

LevelInfo* SaveObject::FindLevelInfo(int level) {
    // as_const picks the const overload; without it this function would call itself forever.
    // Casting const away is allowed because the object is not const here.
    return const_cast<LevelInfo*>(std::as_const(*this).FindLevelInfo(level));
}

ScrollInfo* SaveObject::FindScrollInfo(ScrollsName scroll) {
    return const_cast<ScrollInfo*>(std::as_const(*this).FindScrollInfo(scroll));
}

CurrentTask* SaveObject::FindTask(std::string_view taskName) {
    return const_cast<CurrentTask*>(std::as_const(*this).FindTask(taskName));
}
