#pragma once

#include "engine/core/Component.h"

class EnemyController;

// The ninja's melee volume: any live guard whose body enters it is struck down.
class AttackManager : public rn::Component {
public:
    float force = 0.0f;  // the push given to a struck guard; set with the template

    void OnTriggerEnter(rn::Collider& other) override;
    // The blow itself, also dealt by the dash to a guard its swept volume meets between two frames.
    void Strike(EnemyController& guard, const rn::Collider& guardBody);
};
