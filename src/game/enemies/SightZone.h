#pragma once

#include "engine/core/Component.h"

namespace rn {
class SphereCollider;
class SpriteRenderer;
}  // namespace rn
class EnemyController;

// A guard's sight drawn on the ground: the disc keeps the sight volume's radius (scrolls change it
// as the level starts) and is gone once the guard is defeated.
class SightZone : public rn::Component {
public:
    rn::SphereCollider* sight = nullptr;
    EnemyController* enemyController = nullptr;
    rn::SpriteRenderer* zone = nullptr;

protected:
    void LateUpdate() override;
};
