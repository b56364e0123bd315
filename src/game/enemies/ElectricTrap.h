#pragma once

#include "engine/core/Component.h"
#include "game/frame/IStrikeable.h"

// An electric grid that kills the ninja, or the power switch that cuts the field's electricity.
class ElectricTrap : public rn::Component, public IStrikeable {
public:
    enum class ElectricTrapTipe { TrapEnemy, TrapPlayer };

    ElectricTrapTipe electricTrapTipe = ElectricTrapTipe::TrapEnemy;
    float detectionRadius = 10.0f;
    float trapDuration = 5.0f;
    bool isActivated = false;

    // The switch: cuts the power.
    void Activate();
};
