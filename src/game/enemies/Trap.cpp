/*
 * Springs a trap when the ninja enters it or when ActivateTrap is called directly. A bear trap
 * pulls the ninja to its centre, reports the catch and shuts its jaws, while a bomb raises sound
 * and camera shake, spawns its explosion and destroys itself. HoldAtCentre repeats the pull a
 * frame later through the stored player reference.
 */
#include "game/enemies/Trap.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Tweens.h"
#include "engine/physics/Collider.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/GameLayers.h"

void Trap::OnTriggerEnter(rn::Collider& other) {
    rn::GameObject& entering = other.gameObject();
    if (!entering.CompareTag(Tag::Player) || GlobalGameBools::gameIsOver) {
        return;
    }
    player = &entering;
    // Only Snap sets this flag, so a bear trap already sprung by a kunai no longer catches the
    // ninja.
    if (isActivated) {
        return;
    }
    if (trupTipe == TrupTipe::TrapBear) {
        entering.transform().SetPosition(transform().position());
        EventSender::playerIsTrapped.Raise();
        StartSequence(HoldAtCentre());
    }
    ActivateTrap();
}

rn::Sequence Trap::HoldAtCentre() {
    // The dash takes one more step before it hears that the ninja is caught, and that step would
    // put the ninja back at the trap's edge.
    co_await rn::NextFrame();
    if (rn::GameObject* caught = player.Get()) {
        caught->transform().SetPosition(transform().position());
    }
}

void Trap::ActivateTrap() {
    switch (trupTipe) {
        case TrupTipe::Bomb:
            Explode();
            break;
        case TrupTipe::TrapBear:
            Snap();
            break;
    }
}

void Trap::Explode() {
    EventSender::receiveUISound.Raise(SoundTipe::ExplSound);
    EventSender::shakeCamera.Raise();
    // glm's constructor takes w first, so this is the identity rotation: the explosion ignores how
    // the trap is turned.
    rn::Instantiate(explTemplate, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rn::Destroy(&gameObject());
}

void Trap::Snap() {
    isActivated = true;
    if (rn::GameObject* jaw = trap_l.Get()) {
        rn::Tweens::LocalRotate(jaw->transform(), kLeftJawShut, kSnapSeconds);
    }
    if (rn::GameObject* jaw = trap_R.Get()) {
        rn::Tweens::LocalRotate(jaw->transform(), kRightJawShut, kSnapSeconds);
    }
    EventSender::receiveUISound.Raise(SoundTipe::TrapSound);
}
