#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/physics/RaycastHit.h"
#include "game/frame/Ipusher.h"

// A thrown kunai: flies to its target and, just before it gets there, defeats the guard or sets
// off the trap it meets.
class Kunai : public rn::Component, public Ipusher {
public:
    // How far ahead the kunai looks for what it is about to meet.
    static constexpr float kLookAhead = 1.0f;

    float moveSpeed = 1.0f;  // set with the template: a flight lasts 1 / moveSpeed seconds

    glm::vec3 direction{0.0f};  // unit, from the throw to the target

    void MoveKunai(glm::vec3 target);

private:
    // Looks along the stretch flown since the last step and a little beyond it.
    void LookAhead();
    // The three reactions to what the kunai met, each on its own; false when none applied.
    bool React(rn::GameObject& met);
    // The flight is over: the ninja may aim again and the kunai goes.
    void EndFlight();

    rn::Tween flight_;
    glm::vec3 lastPosition_{0.0f};
    std::vector<rn::RaycastHit> hits_;
};
