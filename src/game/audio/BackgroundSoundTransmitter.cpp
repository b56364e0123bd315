/*
 * Picks a background sound and requests it through receiveUISound: once at Start with the current
 * soundTipe, and again whenever an environment is announced while the component is enabled.
 */
#include "game/audio/BackgroundSoundTransmitter.h"

#include "game/frame/EventSender.h"

void BackgroundSoundTransmitter::OnEnable() {
    subscriptions_.Connect(EventSender::receiveEnvironment, this,
                           &BackgroundSoundTransmitter::SetUpSoundTipe);
}

void BackgroundSoundTransmitter::OnDisable() {
    subscriptions_.DisconnectAll();
}

void BackgroundSoundTransmitter::Start() {
    EventSender::receiveUISound.Raise(soundTipe);
}

void BackgroundSoundTransmitter::SetUpSoundTipe(EnvironmentTipe environment) {
    switch (environment) {
        case EnvironmentTipe::Day:
            soundTipe = SoundTipe::Nature;
            break;
        case EnvironmentTipe::Night:
            soundTipe = SoundTipe::Night;
            break;
        case EnvironmentTipe::SeaDay:
        case EnvironmentTipe::SeaNight:
            soundTipe = SoundTipe::Sea;
            break;
    }
    // An environment that matches no case leaves soundTipe as it was, and that kind is requested
    // again.
    EventSender::receiveUISound.Raise(soundTipe);
}
