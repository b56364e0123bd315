#pragma once

#include "game/frame/EnumList.h"

// The abilities the ninja can have selected.
#define RN_ABILITY_TIPES(X) \
    X(Attack)               \
    X(Knife)                \
    X(SmokeBomb)

RN_ENUM(AbilityTipe, RN_ABILITY_TIPES);
