#pragma once

#include "game/frame/EnumList.h"

// Kinds of flying reward icon.
#define RN_ICON_TIPES(X) \
    X(Gem)               \
    X(Coin)

RN_ENUM(IconTipe, RN_ICON_TIPES);
