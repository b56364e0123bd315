#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"
#include "game/save/SaveObject.h"

namespace rn {
class GameObject;
class SphereCollider;
}  // namespace rn
class EnemyController;
class WarningSignal;

// A guard's sight: a sphere as wide as the ninja's stealth distance. The ninja stepping into it
// starts the guard's alert meter, unless smoke hides the ninja.
class PlayerDetector : public rn::Component {
public:
    rn::Ref<EnemyController> enemyController;
    rn::Ref<WarningSignal> warning;
    rn::Ref<rn::GameObject> rootObj;  // the guard's body, turned towards the ninja it sees
    rn::Ref<rn::SphereCollider> trigger;
    bool playerDetected = false;

    void TriggerRadius(SaveObject record);
    // Every guard's sight writes the same flag: smoke hides the ninja from all of them.
    void PlayerInvisible(bool active);

    void OnTriggerEnter(rn::Collider& other) override;
    void OnTriggerExit(rn::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
