#pragma once

#include "game/frame/EnumList.h"

// The traps a level file can place, as it names them.
#define RN_TRAP_KINDS(X) \
    X(BearTrap)          \
    X(Bomb)              \
    X(Grid)              \
    X(Switch)

RN_ENUM(TrapKind, RN_TRAP_KINDS);
