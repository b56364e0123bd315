#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/AbilityTipe.h"
#include "game/frame/IStrikeable.h"

class EnemyAnimationManager;

// A guard: counts itself in when it starts and is defeated for good by a strike, a kunai, a
// barrel or an electric shock. A melee blow knocks it apart; anything else leaves it lying.
class EnemyController : public rn::Component, public IStrikeable {
public:
    std::vector<rn::Template> body;  // broken-body variants, rigid bodies in their children
    rn::Template spirit;             // rises from the guard when it falls
    rn::Ref<EnemyAnimationManager> animationManager;
    AbilityTipe abilityTipe = AbilityTipe::Attack;
    bool Defeat = false;  // written only here

    // Defeats the guard; a defeated guard ignores further calls. `contactDir` and `force` push the
    // broken body of a melee defeat.
    void EnemyDefeat(glm::vec3 contactDir, float force, AbilityTipe ability);
    // Tells that this guard no longer sees the ninja; a guard knocked apart leaves the field.
    void DestroyEnemy();

protected:
    void Start() override;

private:
    void BreakApart(glm::vec3 contactDir, float force);
};
