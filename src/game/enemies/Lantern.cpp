/*
 * Switches the light object on each environment announcement: on for Night and SeaNight, off for
 * the rest. It listens only while enabled and does nothing without a light object.
 */
#include "game/enemies/Lantern.h"

#include "engine/core/GameObject.h"
#include "game/frame/EventSender.h"

void Lantern::OnEnable() {
    EventSender::receiveEnvironment.Add(this, &Lantern::LightControll);
}

void Lantern::OnDisable() {
    EventSender::receiveEnvironment.Remove(this, &Lantern::LightControll);
}

void Lantern::LightControll(EnvironmentTipe environment) {
    if (!lightObj) {
        return;
    }
    const bool night = environment == EnvironmentTipe::Night || environment == EnvironmentTipe::SeaNight;
    lightObj->SetActive(night);
}
