/*
 * Turns the ninja's entry into a guard's sight sphere into a running alert meter and a raised
 * event. The save record sets the sphere's radius and smoke sets a global flag that the entry
 * check reads. Leaving clears only the local state and raises the event; the meter goes on by its
 * own distance checks.
 */
#include "game/enemies/PlayerDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/FaceTowards.h"
#include "game/enemies/WarningSignal.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/GameLayers.h"

void PlayerDetector::OnEnable() {
    subscriptions_.Connect(EventSender::receivData, this, &PlayerDetector::TriggerRadius);
    subscriptions_.Connect(EventSender::smokeBombInstalled, this, &PlayerDetector::PlayerInvisible);
}

void PlayerDetector::OnDisable() {
    subscriptions_.DisconnectAll();
}

void PlayerDetector::TriggerRadius(SaveObject record) {
    trigger->SetRadius(record.stealthDistance);
}

void PlayerDetector::PlayerInvisible(bool active) {
    GlobalGameBools::invisible = active;
}

void PlayerDetector::OnTriggerEnter(rn::Collider& other) {
    // A repeated entry does nothing until an exit clears playerDetected. Entries under smoke are
    // dropped.
    if (enemyController->Defeat || GlobalGameBools::gameIsOver ||
        !other.gameObject().CompareTag(Tag::Player) || GlobalGameBools::invisible || playerDetected) {
        return;
    }
    playerDetected = true;
    warning->UpFill();
    FaceTowards(rootObj->transform(), other.transform().position());
    EventSender::playerDetected.Raise(true);
}

void PlayerDetector::OnTriggerExit(rn::Collider& other) {
    if (!other.gameObject().CompareTag(Tag::Player)) {
        return;
    }
    playerDetected = false;
    EventSender::playerDetected.Raise(false);
}
