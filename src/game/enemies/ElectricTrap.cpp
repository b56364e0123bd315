/*
 * Runs two kinds of trap from one trigger, told apart by electricTrapTipe: a grid that
 * electrocutes the ninja and a switch that shocks guards. Activate raises noElectricity, at which
 * enabled grids leave the field, and then starts ActivateTrap. That sequence starts one
 * UpdateLinePosition for each live guard in reach and keeps isActivated true for trapDuration. The
 * arc sequences poll that flag, and clearing it is what makes the guards fall.
 */
#include "game/enemies/ElectricTrap.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/enemies/EnemyAnimationManager.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/EventSender.h"
#include "game/frame/IShockable.h"
#include "game/frame/Ipusher.h"
#include "game/frame/GameLayers.h"

void ElectricTrap::OnEnable() {
    subscriptions_.Connect(EventSender::noElectricity, this, &ElectricTrap::StopElectricTrap);
}

void ElectricTrap::OnDisable() {
    subscriptions_.DisconnectAll();
}

void ElectricTrap::OnTriggerEnter(rn::Collider& other) {
    rn::GameObject& entering = other.gameObject();
    if (entering.GetComponent<Ipusher>() && !isActivated) {
        switch (electricTrapTipe) {
            case ElectricTrapTipe::TrapPlayer:
                KillNinja(entering);
                break;
            case ElectricTrapTipe::TrapEnemy:
                Activate();
                break;
        }
    } else if (entering.CompareTag(Tag::Enemy)) {
        // A guard walks through a dead grid.
        if (rn::GameObject* visible = grid.Get()) {
            visible->SetActive(false);
        }
    }
}

void ElectricTrap::OnTriggerExit(rn::Collider& other) {
    // The ninja's entry never hides the grid, so its leaving must not show it again, for instance
    // while a guard still stands there.
    if (other.gameObject().CompareTag(Tag::Player)) {
        return;
    }
    if (rn::GameObject* visible = grid.Get()) {
        visible->SetActive(true);
    }
}

void ElectricTrap::KillNinja(rn::GameObject& pusher) {
    // A kunai flying over a grid is no ninja.
    IShockable* ninja = pusher.GetComponentInChildren<IShockable>();
    rn::GameObject* visible = grid.Get();
    // A grid hidden by a guard walking through counts as dead, so the ninja passes unharmed until
    // it is shown again.
    if (!ninja || !visible || !visible->activeSelf()) {
        return;
    }
    if (rn::AudioSource* buzz = audioSource.Get()) {
        buzz->Play();
    }
    EventSender::playerIsTrapped.Raise();
    EventSender::gameOver.Raise(false, kFailReason);
    ninja->Shock(true);
}

void ElectricTrap::StopElectricTrap() {
    if (electricTrapTipe == ElectricTrapTipe::TrapPlayer) {
        gameObject().SetActive(false);
    }
}

void ElectricTrap::Activate() {
    // The kunai calls this as well as touching the switch; either way one shock at a time.
    if (isActivated) {
        return;
    }
    // Set before the event and the sequences: a repeated call returns at once, and the arc loops
    // would end immediately if this were still false.
    isActivated = true;
    EventSender::noElectricity.Raise();
    // A grid set off by a kunai has just gone with the power: nothing is left to shock with.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    StartSequence(ActivateTrap());
}

rn::Sequence ElectricTrap::ActivateTrap() {
    if (rn::AudioSource* buzz = audioSource.Get()) {
        buzz->Play();
    }
    const glm::vec3 origin = transform().position();
    for (rn::Collider* collider : rn::Physics::OverlapSphere(origin, detectionRadius, enemyLayer)) {
        const auto* guard = collider->GetComponent<EnemyController>();
        if (!guard || guard->Defeat) {
            continue;
        }
        rn::Ref<rn::LineRenderer> line;
        if (rn::GameObject* arc =
                rn::Instantiate(lineRendererTemplate, origin, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
            line = arc->GetComponentInChildren<rn::LineRenderer>();
        }
        if (rn::LineRenderer* drawn = line.Get()) {
            drawn->SetPositionCount(2);
            drawn->SetPosition(0, origin);
        }
        StartSequence(UpdateLinePosition(line, collider));
    }
    shockEndsAt = rn::Time::time + trapDuration;
    co_await rn::Wait(trapDuration);
    if (rn::AudioSource* buzz = audioSource.Get()) {
        buzz->Stop();
    }
    // Ends the loop in each arc sequence started above, which then defeats its guard, and lets the
    // switch be used again.
    isActivated = false;
}

rn::Sequence ElectricTrap::UpdateLinePosition(rn::Ref<rn::LineRenderer> line,
                                              rn::Ref<rn::Collider> guardCollider) {
    rn::Ref<EnemyController> guard = guardCollider->GetComponent<EnemyController>();
    if (EnemyAnimationManager* animation = guard->animationManager.Get()) {
        animation->EnemyShock(true);
    }
    while (isActivated) {
        // Both refs are checked every frame because the guard or the arc may vanish during the
        // shock. The loop waits on regardless, so a guard without an arc still falls at the end.
        if (rn::Collider* collider = guardCollider.Get(); collider && line) {
            const glm::vec3 feet = collider->transform().position();
            line->SetPosition(1, {feet.x, kArcHeight, feet.z});
        }
        co_await rn::NextFrame();
    }
    if (EnemyController* fallen = guard.Get()) {
        // Zero direction and force give no push, and Knife, not being a melee blow, leaves the
        // body lying. A guard defeated meanwhile ignores the call.
        fallen->EnemyDefeat(glm::vec3(0.0f), 0.0f, AbilityTipe::Knife);
    }
    if (rn::LineRenderer* drawn = line.Get()) {
        drawn->SetEnabled(false);
    }
}
