#pragma once

#include "game/frame/IconTipe.h"

namespace rn {
class GameObject;
}

// Sends a burst of reward icons from an interface object to the counter of their currency.
void FlyRewardIcons(IconTipe kind, int count, rn::GameObject& from);
