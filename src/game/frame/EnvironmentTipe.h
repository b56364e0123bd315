#pragma once

#include "game/frame/EnumList.h"

// Look of a level; the save record stores the number, so the order is fixed.
#define RN_ENVIRONMENT_TIPES(X) \
    X(Day)                      \
    X(Night)                    \
    X(SeaDay)                   \
    X(SeaNight)

RN_ENUM(EnvironmentTipe, RN_ENVIRONMENT_TIPES);
