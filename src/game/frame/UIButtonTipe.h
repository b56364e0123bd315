#pragma once

#include "game/frame/EnumList.h"

// Commands of the result screen.
#define RN_UI_BUTTON_TIPES(X) \
    X(Menu)                   \
    X(Next)                   \
    X(Restart)                \
    X(DobleReward)

RN_ENUM(UIButtonTipe, RN_UI_BUTTON_TIPES);
