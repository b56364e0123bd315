#pragma once

#include "engine/core/Component.h"

namespace rn {
class GroundZone;
class SphereCollider;
}  // namespace rn
class EnemyController;

// A guard's sight marked on the ground, where placing the ninja is refused: the zone keeps the
// sight volume's centre and radius (scrolls change it as the level starts) and is gone once the
// guard is defeated.
class SightZone : public rn::Component {
public:
    rn::SphereCollider* sight = nullptr;
    EnemyController* enemyController = nullptr;
    rn::GroundZone* zone = nullptr;

protected:
    void LateUpdate() override;
};
