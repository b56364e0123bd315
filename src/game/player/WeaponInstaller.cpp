/*
 * Answers two events by making the thrown object from its template: a kunai that is sent on to its
 * target, or a smoke bomb that is simply left in place. If a needed template or the hand point is
 * absent, an error is logged and nothing is made.
 */
#include "game/player/WeaponInstaller.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "game/frame/EventSender.h"
#include "game/player/Kunai.h"

namespace {

constexpr glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void WeaponInstaller::OnEnable() {
    subscriptions_.Connect(EventSender::kunaiInstalled, this, &WeaponInstaller::InstantiateKunai);
    subscriptions_.Connect(EventSender::smokeBombInstalled, this, &WeaponInstaller::InstantiateBomb);
}

void WeaponInstaller::OnDisable() {
    subscriptions_.DisconnectAll();
}

void WeaponInstaller::InstantiateKunai(glm::vec3 target) {
    const rn::GameObject* hand = startPoint.Get();
    if (!kunaiTemplate || !hand) {
        rn::LogError("WeaponInstaller: no kunai template or hand point");
        return;
    }
    rn::GameObject* kunai = rn::Instantiate(kunaiTemplate, hand->transform().position(), kNoRotation);
    // The kunai faces the way the hand points; the target is passed separately to MoveKunai.
    kunai->transform().SetRotation(rn::LookRotation(hand->transform().forward()));
    weapone = kunai;
    if (Kunai* flight = kunai->GetComponent<Kunai>()) {
        flight->MoveKunai(target);
    }
}

void WeaponInstaller::InstantiateBomb(bool activate) {
    // The same event is raised with false when the smoke ends, so only true may make a bomb.
    if (!activate) {
        return;
    }
    if (!bombTemplate) {
        rn::LogError("WeaponInstaller: no smoke bomb template");
        return;
    }
    weapone = rn::Instantiate(bombTemplate, transform().position(), kNoRotation);
}
