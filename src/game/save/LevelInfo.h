#pragma once

// The record of one level the player may play; its presence is what opens the level.
struct LevelInfo {
    int level = 0;
    int stars = 0;
    bool scrollFound = false;
    bool promptShown = false;

    LevelInfo() = default;
    LevelInfo(int level, int stars, bool isFound, bool prompt)
        : level(level), stars(stars), scrollFound(isFound), promptShown(prompt) {}

    bool operator==(const LevelInfo&) const = default;
};
