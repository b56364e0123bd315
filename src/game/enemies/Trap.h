#pragma once

#include "engine/core/Component.h"

// A bear trap or a bomb on the field.
class Trap : public rn::Component {
public:
    enum class TrupTipe { TrapBear, Bomb };

    TrupTipe trupTipe = TrupTipe::TrapBear;
    bool isActivated = false;

    void ActivateTrap();
};
