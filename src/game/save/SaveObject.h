#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/frame/EnvironmentTipe.h"
#include "game/frame/ScrollsName.h"
#include "game/save/CurrentTask.h"
#include "game/save/LevelInfo.h"
#include "game/save/ScrollInfo.h"

// The whole persistent state of a player. The field order is the order of the stored JSON keys.
//
// Entries live inside the lists: a pointer to one is good only until the list grows or the record
// is replaced (every save reloads it), so look entries up again rather than keeping them.
struct SaveObject {
    EnvironmentTipe environmentTipe = EnvironmentTipe::Day;
    int currentLevel = 0;
    int totalLevelsNumber = 0;
    int consecutiveDays = 0;
    std::vector<LevelInfo> levelInfos{LevelInfo(0, 0, false, false)};
    std::string lastDailyBonusDate;  // "yyyy-MM-dd"; empty when unset
    std::string lastLoginTime;
    bool tutorial = true;
    bool scrollAvaleble = false;
    int coins = 0;
    int allGems = 0;
    std::vector<ScrollInfo> scrollInfos;
    int expPoints = 0;
    std::vector<CurrentTask> taskInfos;
    float speed = 7.0f;
    float maxLength = 12.0f;
    float stealthDistance = 3.0f;
    int jumps = 1;
    int maxReflections = 3;
    int maxKunai = 1;
    int maxSmokeBomb = 1;

    // Adds an owned scroll; one already owned keeps its price.
    void UnLockScroll(ScrollsName currentScrool, int upgradePrice);
    // The next upgrade of an owned scroll costs a quarter more (integer quarter).
    void UpgradeScroll(ScrollsName scroll);
    // Overwrites a level's entry or adds one, which opens the level.
    void UpdateLevelList(int level, int stars, bool scroll, bool prompt);
    // Creates a task, renews a completed one with the amount as its progress, or adds the amount.
    void UpdateTasklList(const std::string& taskName, int current);

    // The first entry with that key, or null.
    const LevelInfo* FindLevelInfo(int level) const;
    const ScrollInfo* FindScrollInfo(ScrollsName scroll) const;
    const CurrentTask* FindTask(std::string_view taskName) const;
    LevelInfo* FindLevelInfo(int level);
    ScrollInfo* FindScrollInfo(ScrollsName scroll);
    CurrentTask* FindTask(std::string_view taskName);

    bool operator==(const SaveObject&) const = default;
};
