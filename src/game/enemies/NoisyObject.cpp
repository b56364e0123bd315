/*
 * Turns a touch by the ninja or a kunai into a sound and a position event whose distance depends
 * on the kind of prop. Search lights also share the global flag searchLightAlarm: entering a beam
 * sets it, leaving the beam or losing the power clears it, and while it is set no search light
 * raises a new alarm.
 */
#include "game/enemies/NoisyObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/Ipusher.h"

namespace {

bool IsPusher(const rn::Collider& collider) {
    return collider.gameObject().GetComponent<Ipusher>() != nullptr;
}

}  // namespace

void NoisyObject::OnEnable() {
    subscriptions_.Connect(EventSender::noElectricity, this, &NoisyObject::DisableSearchLight);
}

void NoisyObject::OnDisable() {
    subscriptions_.DisconnectAll();
}

void NoisyObject::OnTriggerEnter(rn::Collider& other) {
    if (GlobalGameBools::gameIsOver || !IsPusher(other)) {
        return;
    }
    // The noise is where the ninja or the kunai is, not where the prop stands.
    MakeNoise(other.transform().position());
}

void NoisyObject::MakeNoise(const glm::vec3& position) {
    switch (noisyTipe) {
        case NoisyObjectTipe::Car:
            EventSender::receiveUISound.Raise(SoundTipe::CarAlarm);
            // The distance scales with the prop: with a noisyDist of 4, a car passes 8, a search
            // light 12 and the others 4.
            EventSender::receivePosition.Raise(position, 2.0f * noisyDist);
            break;
        case NoisyObjectTipe::Bin:
            EventSender::receiveUISound.Raise(SoundTipe::NoiseSound);
            EventSender::receivePosition.Raise(position, noisyDist);
            break;
        case NoisyObjectTipe::Telephone:
            EventSender::receiveUISound.Raise(SoundTipe::Telephone);
            EventSender::receivePosition.Raise(position, noisyDist);
            break;
        case NoisyObjectTipe::SearchLight:
            // One alarm at a time: a second beam entered meanwhile stays quiet.
            if (GlobalGameBools::searchLightAlarm) {
                return;
            }
            // Set before the events go out, so their handlers already find the alarm on.
            GlobalGameBools::searchLightAlarm = true;
            EventSender::receivePosition.Raise(position, 3.0f * noisyDist);
            EventSender::receiveUISound.Raise(SoundTipe::SearchLightAlarm);
            break;
        case NoisyObjectTipe::Barrel:
            EventSender::receiveUISound.Raise(SoundTipe::BarrelHit);
            EventSender::receivePosition.Raise(position, noisyDist);
            break;
    }
}

void NoisyObject::OnTriggerExit(rn::Collider& other) {
    // Not gated by gameIsOver, unlike entering, so the flag is still cleared when the beam is left
    // after the game has ended.
    if (noisyTipe == NoisyObjectTipe::SearchLight && IsPusher(other)) {
        StopAlarm();
    }
}

void NoisyObject::StopAlarm() {
    GlobalGameBools::searchLightAlarm = false;
}

// Without power the beam is gone for the rest of the level.
void NoisyObject::DisableSearchLight() {
    if (noisyTipe != NoisyObjectTipe::SearchLight) {
        return;
    }
    // Clears the flag here rather than counting on a trigger exit from an object about to be
    // switched off; a flag left set would keep every search light quiet.
    StopAlarm();
    gameObject().SetActive(false);
}
