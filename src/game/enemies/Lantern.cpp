/*
 * Switches the light object on for Night and SeaNight and off for any other environment, each time
 * receiveEnvironment is raised while the lantern is enabled.
 */
#include "game/enemies/Lantern.h"

#include "engine/core/GameObject.h"
#include "game/frame/EventSender.h"

void Lantern::OnEnable() {
    subscriptions_.Connect(EventSender::receiveEnvironment, this, &Lantern::LightControll);
}

void Lantern::OnDisable() {
    subscriptions_.DisconnectAll();
}

void Lantern::LightControll(EnvironmentTipe environment) {
    if (!lightObj) {
        return;
    }
    const bool night = environment == EnvironmentTipe::Night || environment == EnvironmentTipe::SeaNight;
    lightObj->SetActive(night);
}
