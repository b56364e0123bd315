#pragma once

#include "game/frame/EnumList.h"

// The seven scrolls; the save record stores the number, so the order is fixed.
#define RN_SCROLL_NAMES(X) \
    X(Speed)               \
    X(Length)              \
    X(StealthDistance)     \
    X(Attack)              \
    X(Reflections)         \
    X(Knife)               \
    X(SmokeBomb)

RN_ENUM(ScrollsName, RN_SCROLL_NAMES);
