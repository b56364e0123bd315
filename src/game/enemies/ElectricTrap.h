#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/frame/EventConnections.h"
#include "game/frame/IStrikeable.h"

namespace rn {
class AudioSource;
class LineRenderer;
}  // namespace rn

// An electric grid that kills the ninja, or the power switch that cuts the field's electricity and
// electrocutes the guards around it.
class ElectricTrap : public rn::Component, public IStrikeable {
public:
    enum class ElectricTrapTipe { TrapEnemy, TrapPlayer };

    static constexpr const char* kFailReason = "Fail";
    // The arc ends this high above the ground under the guard.
    static constexpr float kArcHeight = 0.6f;

    rn::Template lineRendererTemplate;  // a two-point line: the arc drawn to each guard
    rn::Ref<rn::AudioSource> audioSource;
    rn::Ref<rn::GameObject> grid;  // the visible grid of a grid trap; only an active grid kills
    std::uint32_t enemyLayer = 0;
    ElectricTrapTipe electricTrapTipe = ElectricTrapTipe::TrapEnemy;
    float detectionRadius = 10.0f;
    float trapDuration = 5.0f;
    bool isActivated = false;  // the switch is running its shock
    double shockEndsAt = 0.0;  // when the shock running now fells its guards

    // Cuts the power and shocks the guards in reach; a kunai calls it too.
    void Activate();
    // The power is gone: a grid leaves the field for good.
    void StopElectricTrap();

    void OnTriggerEnter(rn::Collider& other) override;
    void OnTriggerExit(rn::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The ninja touching a live grid is electrocuted and the level is lost.
    void KillNinja(rn::GameObject& pusher);
    // Buzzes for `trapDuration` seconds with an arc to every live guard in reach.
    rn::Sequence ActivateTrap();
    // Keeps one arc on its guard until the shock is over, then the guard falls.
    rn::Sequence UpdateLinePosition(rn::Ref<rn::LineRenderer> line, rn::Ref<rn::Collider> guardCollider);
    EventConnections subscriptions_;
};
