#pragma once

#include "game/frame/ScrollsName.h"

// A scroll the player owns and the price of its next upgrade.
struct ScrollInfo {
    ScrollsName scrollName = ScrollsName::Speed;
    int upgradeCost = 0;
    bool scrollIsFound = false;

    ScrollInfo() = default;
    ScrollInfo(ScrollsName name, int cost) : scrollName(name), upgradeCost(cost) {}

    bool operator==(const ScrollInfo&) const = default;
};
