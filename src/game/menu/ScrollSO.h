#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/frame/ScrollsName.h"

// One scroll of the catalogue: what it costs, when it opens by itself and how it is shown.
struct ScrollSO {
    ScrollsName scrollName = ScrollsName::Speed;
    rn::Sprite scrollIcon;
    int price = 0;         // coins to open it by purchase
    int upgradePrice = 0;  // gems for the first upgrade: the starting cost of its upgrades
    int unlockLevel = 0;   // zero-based level index from which it opens by itself
    std::string description;
};
