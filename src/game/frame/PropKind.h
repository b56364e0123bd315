#pragma once

#include "game/frame/EnumList.h"

// The noisy props a level file can place, as it names them.
#define RN_PROP_KINDS(X) \
    X(Car)               \
    X(Bin)               \
    X(Telephone)         \
    X(Barrel)

RN_ENUM(PropKind, RN_PROP_KINDS);
