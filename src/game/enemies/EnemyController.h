#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/frame/AbilityTipe.h"
#include "game/frame/IStrikeable.h"

// A guard: counts itself in when it starts and is defeated for good by a strike, a kunai, a
// barrel or an electric shock.
class EnemyController : public rn::Component, public IStrikeable {
public:
    bool Defeat = false;

    // Defeats the guard; a defeated guard ignores further calls.
    void EnemyDefeat(glm::vec3 contactDir, float force, AbilityTipe ability);

protected:
    void Start() override;
};
